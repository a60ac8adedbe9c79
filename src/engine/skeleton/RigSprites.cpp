/*
 * Gives each sprite name in a rig a number, then works out what that number shows in every skin.
 * IndexOf and ReadSkin collect while the documents are read; Finish runs once after them and
 * appends the names of each skin in the order of the numbers.
 */
#include "engine/skeleton/RigSprites.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/ContentError.h"

namespace bellhop {

int RigSprites::IndexOf(std::string_view name, const Element& where) {
    if (name.empty() || name == "-") {
        return kEmptySlot;
    }
    // Patterns are only added at the end, so numbers already handed out stay right.
    auto found = std::ranges::find(patterns_, name, &Pattern::name);
    if (found == patterns_.end()) {
        found = patterns_.insert(found, {std::string(name), where.source});
    }
    return static_cast<int>(found - patterns_.begin());
}

void RigSprites::ReadSkin(const Element& skin) {
    Variables& variables = skins_[skin.Get("name", std::string(Rig::kDefaultSkin))];
    for (const Element::Attribute& attribute : skin.attributes) {
        if (attribute.name != "name") {
            variables[attribute.name] = skin.Require(attribute.name);
        }
    }
}

void RigSprites::Finish(Rig& rig, const Check& exists) const {
    const Variables& defaults = skins_.at(std::string(Rig::kDefaultSkin));
    for (auto [skin, variables] : skins_) {
        // Existing keys are left alone, so a skin's own value wins over the default one.
        variables.insert(defaults.begin(), defaults.end());
        std::vector<std::string>& names = rig.skins[skin];
        for (const Pattern& pattern : patterns_) {
            const std::string& name = names.emplace_back(Expand(pattern, skin, variables));
            if (!name.empty() && !exists(name)) {
                throw ContentError(fmt::format("{}: there is no sprite \"{}\"", pattern.source.ToString(), name));
            }
        }
    }
}

std::string RigSprites::Expand(const Pattern& pattern, const std::string& skin, const Variables& variables) {
    std::string name = pattern.name;
    for (std::size_t open = name.find('{'); open != name.npos; open = name.find('{', open)) {
        const std::size_t close = name.find('}', open);
        // substr stops at the end of the string, so a missing brace can wait for the check below.
        const auto variable = variables.find(name.substr(open + 1, close - open - 1));
        if (close == name.npos || variable == variables.end()) {
            throw ContentError(fmt::format("{}: the skin \"{}\" cannot fill in the sprite name \"{}\"",
                                           pattern.source.ToString(), skin, pattern.name));
        }
        // One empty variable empties the whole name, and the skin shows nothing there.
        if (variable->second.empty()) {
            return {};
        }
        name.replace(open, close - open + 1, variable->second);
        // Goes on behind the filled-in text, so braces inside a value are not expanded. With c as
        // "red", "hat_{c}" becomes "hat_red".
        open += variable->second.size();
    }
    return name;
}

}  // namespace bellhop
