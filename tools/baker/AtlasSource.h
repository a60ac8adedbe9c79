#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/baker/Sheet.h"
#include "tools/baker/Variables.h"

namespace bellhop {

/// A top-level symbol with one choice of its variants: the recipe of one sprite.
struct SpriteSource {
    SheetNode symbol;
    Variables variables;
};

/// The sheets of one atlas: which sprites they declare, and what the names in them stand for.
class AtlasSource {
public:
    AtlasSource(const std::filesystem::path& folder, const SheetFolder& parts);

    /// By address.
    const std::map<std::string, SpriteSource>& Sprites() const { return sprites_; }

    /// What an id means at `place`: its own sheet is searched first, then its own folder, then the other folder.
    SheetNode Find(const SheetNode& place, const SheetId& id) const;

    /// Every combination that the element's `data-each` lists.
    std::vector<Variables> Combinations(const SheetNode& element, const Variables& base) const;
    /// `variables` with the element's `data-vars` laid over them.
    Variables WithVars(const SheetNode& element, Variables variables) const;
    /// `variables` with the element's `data-vars` filling in what is not set.
    Variables WithDefaults(const SheetNode& element, Variables variables) const;

private:
    void Declare(const SheetNode& symbol, const Variables& sheetVariables);
    std::vector<std::string> VariantNames(const SheetNode& place, const std::string& table) const;
    /// Sets a variable; one that is named after a `<variants>` table brings that variant's attributes with it.
    void Assign(const SheetNode& place, const std::string& name, const std::string& value, Variables& variables) const;

    const SheetFolder& parts_;
    SheetFolder sheets_;
    std::map<std::string, SpriteSource> sprites_;
};

}  // namespace bellhop
