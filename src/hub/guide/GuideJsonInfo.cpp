/*
 * Turns the guide list's JSON into GuideJsonInfo records and answers from them when a group may
 * start. Load checks entries one at a time and throws at the first bad one, so a caller gets a
 * complete list or none. StartsOn and CanStillCome then work on the stored conditions alone and
 * change nothing.
 */
#include "hub/guide/GuideJsonInfo.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/data/ContentError.h"
#include "engine/data/JsonFields.h"

namespace bellhop {
namespace {

/// A condition that is left out is not set; false for one that is unknown.
bool ReadCondition(const JsonFields::Json& entry, const std::string& field, GuideConditionData& data) {
    const JsonFields::Json* object = JsonFields::Child(entry, field);
    if (!object) {
        return true;
    }
    // An object without "condition" counts as "None", so only a name that ParseValue rejects makes
    // the entry fail.
    data.param = JsonFields::Text(*object, "param").value_or("");
    return ParseValue(JsonFields::Text(*object, "condition").value_or("None"), data.condition);
}

}  // namespace

std::string GuideJsonInfo::ShortName(std::string_view address) {
    // Cuts at the first dot of the last path segment, so "Guide/First.prefab" and
    // "Guide/First.old.prefab" both give "First".
    return std::string(Split(Split(address, '/').back(), '.').front());
}

bool GuideJsonInfo::StartsOn(GuideCondition condition, std::string_view param) const {
    return showCondition.CheckCondition(condition, param) || orShowCondition.CheckCondition(condition, param);
}

bool GuideJsonInfo::CanStillCome(int curLevel) const {
    std::string_view level = showCondition.param;
    // The level sits in a different place depending on the condition: in the other condition's
    // param after OnLastHide, behind the first comma for a window condition, and otherwise in the
    // whole param. A window param "Shop,12" gives 12, which is false from level 13 on.
    if (showCondition.condition == GuideCondition::OnLastHide) {
        level = orShowCondition.param;
    } else if (const std::size_t comma = level.find(','); showCondition.IsAboutWindow() && comma != level.npos) {
        level.remove_prefix(comma + 1);
    }
    // A param that is not a number is replaced by curLevel, which makes the comparison true: a
    // group without a level can come at any time.
    return ParseNumber<int>(level).value_or(curLevel) >= curLevel;
}

std::shared_ptr<const GuideJsonInfos> GuideJsonInfos::Load(const AssetFile& file) {
    const std::optional<JsonFields::Json> root = JsonFields::ParseObject(file.ReadAll());
    if (!root || !root->contains("infos") || !root->at("infos").is_array()) {
        throw ContentError(fmt::format("{}: is not a JSON object with the array \"infos\"", file.address));
    }
    auto list = std::make_shared<GuideJsonInfos>();
    std::set<std::string> shortNames;
    for (const JsonFields::Json& entry : root->at("infos")) {
        GuideJsonInfo& info = list->infos.emplace_back();
        // Must be called after emplace_back, since the list's size then serves as the entry's
        // number, counted from 1. The message shows the name as far as it has been read.
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds) {
                throw ContentError(
                    fmt::format("{}: entry {} (\"{}\") {}", file.address, list->infos.size(), info.name, fault));
            }
        };
        info.name = JsonFields::Text(entry, "name").value_or("");
        require(!info.name.empty(), "has no name");
        const std::string shortName = GuideJsonInfo::ShortName(info.name);
        // The insertion fails for a duplicate, so two prefabs of the same file name clash even
        // when they lie in different folders.
        require(shortName.find('-') == std::string::npos && shortNames.insert(shortName).second,
                "needs a short name of its own, without \"-\"");
        require(ReadCondition(entry, "showCondition", info.showCondition) &&
                    ReadCondition(entry, "orShowCondition", info.orShowCondition),
                "names an unknown condition");
        info.free = JsonFields::Flag(entry, "free");
    }
    return list;
}

}  // namespace bellhop
