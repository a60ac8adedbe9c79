#pragma once

#include <array>
#include <string_view>
#include <vector>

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
struct LevelConf;

/// A bonus that a won level pays on top of its own gold.
struct VictoryBonus {
    HotelsConf::Reward reward;
    int gold;
    /// How often it was earned; 0 for a kept rule, which is not counted.
    int count;
};

/// The bonuses of the level just won, from the counts that the level model holds until the next level starts.
std::vector<VictoryBonus> VictoryBonuses(const LevelConf* won);
int VictoryBonusGold(const LevelConf* won);

/// Shows the node `prefix` + name of each rule that the current level has and hides the others. False when it has none.
bool ShowLevelConditions(Node& root, std::string_view prefix);

}  // namespace bellhop
