#pragma once

#include <string>
#include <string_view>

namespace bellhop {

/// Something that has just happened, which the guide may be waiting for. docs/guide.md lists the parameters.
enum class GuideCondition {
    None,
    OnLastHide,
    OnClickScreen,
    OnGuestArrived,
    OnClickAttach,
    OnWinShow,
    OnWinHide,
    OnFightStart,
    OnEnterLevel,
    OnEnterMain,
    OnWaiterArrived,
    OnReceptionistArrived,
    OnShowedTime,
    OnGuestShowNeed,
    OnFoodMaked,
    OnGuestLeaveAttach,
    OnThrow,
    OnGuestLoad,
    OnInstanationUp,
    OnWinShowEnd,
    OnAdAccelerateShow,
    TeShuYinDao,
};

bool ParseValue(std::string_view text, GuideCondition& value);

/// A condition with its parameter, as the data waits for it or as it was raised.
struct GuideConditionData {
    bool IsAboutWindow() const;

    /// Whether this is what was raised. A window's name may be followed by "," and the only level at which it counts.
    bool CheckCondition(GuideCondition check, std::string_view checkP) const;

    GuideCondition condition = GuideCondition::None;
    std::string param;
};

/// The condition's name and, after a space, its parameter.
bool ParseValue(std::string_view text, GuideConditionData& value);

}  // namespace bellhop
