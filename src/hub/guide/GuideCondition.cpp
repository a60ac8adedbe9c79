/*
 * Reads guide conditions from data and tests them against what has just been raised. A condition
 * matches when both its kind and its parameter agree, and a window condition can also be tied to
 * one level.
 */
#include "hub/guide/GuideCondition.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/core/EnumNames.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {
namespace {

constexpr EnumNames kConditionNames(GuideCondition::None, "None", "OnLastHide", "OnClickScreen", "OnGuestArrived",
                                    "OnClickAttach", "OnWinShow", "OnWinHide", "OnFightStart", "OnEnterLevel",
                                    "OnEnterMain", "OnWaiterArrived", "OnReceptionistArrived", "OnShowedTime",
                                    "OnGuestShowNeed", "OnFoodMaked", "OnGuestLeaveAttach", "OnThrow", "OnGuestLoad",
                                    "OnInstanationUp", "OnWinShowEnd", "OnAdAccelerateShow", "TeShuYinDao");

}  // namespace

bool ParseValue(std::string_view text, GuideCondition& value) {
    // A number is turned into its name first, so "5" and "OnWinShow" read the same.
    if (const auto number = ParseNumber<int>(text)) {
        text = kConditionNames.NameOf(static_cast<GuideCondition>(*number));
    }
    return kConditionNames.Parse(text, value);
}

bool ParseValue(std::string_view text, GuideConditionData& value) {
    const std::vector<std::string_view> words = SplitWords(text);
    value.param = words.size() == 2 ? words[1] : "";
    // A parameter cannot contain a space: a third word makes the whole text fail.
    return (words.size() == 1 || words.size() == 2) && ParseValue(words[0], value.condition);
}

bool GuideConditionData::IsAboutWindow() const {
    return condition == GuideCondition::OnWinShow || condition == GuideCondition::OnWinHide ||
           condition == GuideCondition::OnWinShowEnd;
}

bool GuideConditionData::CheckCondition(GuideCondition check, std::string_view checkP) const {
    if (condition != check) {
        return false;
    }
    // With the parameter "Shop,7", a raised "Shop" matches only while CurLevel is 7; plain "Shop"
    // matches at every level. For other conditions a comma is ordinary text.
    if (IsAboutWindow() && param.find(',') != std::string::npos) {
        return param == fmt::format("{},{}", checkP, LevelCompontents::Instance().CurLevel());
    }
    return param == checkP;
}

}  // namespace bellhop
