#pragma once

#include <array>
#include <string_view>

#include "level/config/FailCondition.h"
#include "level/config/HotelsConf.h"
#include "level/windows/LevelTexts.h"

namespace bellhop {

/// How the windows present one of the rules that a level may have.
struct LevelCondition {
    FailCondition condition;
    /// The end of the names of its nodes, as in "objConditionThrow".
    std::string_view name;
    int ruleText;
    int brokenText;
    /// The bonus for keeping it.
    HotelsConf::Reward bonus;
};

inline constexpr std::array kLevelConditions{
    LevelCondition{FailCondition::Throw, "Throw", Text::ThrowRule, Text::ThrowBroken, HotelsConf::ThrowKept},
    LevelCondition{FailCondition::LoseOrder, "LoseOrder", Text::LoseOrderRule, Text::LoseOrderBroken,
                   HotelsConf::LoseOrderKept},
    LevelCondition{FailCondition::LoseGuest, "LoseGuest", Text::LoseGuestRule, Text::LoseGuestBroken,
                   HotelsConf::LoseGuestKept},
};

class Node;

/// Shows the node `prefix` + name of each rule that the current level has and hides the others. False when it has none.
bool ShowLevelConditions(Node& root, std::string_view prefix);

}  // namespace bellhop
