#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Element.h"
#include "engine/skeleton/Rig.h"

namespace bellhop {

/// Collects the sprite names and the skins of a rig while it is read. A name may hold {variables}, which skins fill in.
class RigSprites {
public:
    /// Answers whether there is a sprite with that address.
    using Check = std::function<bool(const std::string& address)>;

    /// The sprite index of a name that is written in `where`; kEmptySlot for "-".
    int IndexOf(std::string_view name, const Element& where);

    /// Adds a skin, or changes some variables of the one with that name.
    void ReadSkin(const Element& skin);

    /// Fills in `rig.skins`. Throws ContentError for a variable that has no value or a sprite that is not there.
    void Finish(Rig& rig, const Check& exists) const;

private:
    using Variables = std::map<std::string, std::string, std::less<>>;

    struct Pattern {
        std::string name;
        SourceLine source;
    };

    static std::string Expand(const Pattern& pattern, const std::string& skin, const Variables& variables);

    std::vector<Pattern> patterns_;
    std::map<std::string, Variables> skins_{{std::string(Rig::kDefaultSkin), {}}};
};

}  // namespace bellhop
