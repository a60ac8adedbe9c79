/*
 * Walks the table kLevelConditions for two purposes: switching a window's rule nodes to match the
 * current level, and listing what a won level pays extra. The counts come from the level model, so
 * the list has to be asked for before they are reset. VictoryBonusGold sums that same list, so its
 * total agrees with the entries.
 */
#include "level/windows/LevelConditions.h"

#include "engine/scene/Node.h"
#include "level/config/LevelConf.h"
#include "level/progress/LevelCompontents.h"
#include "level/progress/RunningLevel.h"

namespace bellhop {

bool ShowLevelConditions(Node& root, std::string_view prefix) {
    bool any = false;
    for (const LevelCondition& rule : kLevelConditions) {
        const bool applies = LevelCompontents::Instance().HasSomeCondition(rule.condition);
        root.At(std::string(prefix).append(rule.name)).SetActive(applies);
        any = any || applies;
    }
    return any;
}

std::vector<VictoryBonus> VictoryBonuses(const LevelConf* won) {
    const LevelCompontents& level = LevelCompontents::Instance();
    const std::vector<int>& rates = level.GetLevelVictoryRewards();
    std::vector<VictoryBonus> bonuses;
    // The reward is also the index into the rates: a count of 3 at a rate of 5 gives 15 gold.
    const auto counted = [&](HotelsConf::Reward reward, int count) {
        bonuses.push_back({reward, count * rates[reward], count});
    };
    counted(HotelsConf::PerLike, level.LikeCount());
    counted(HotelsConf::PerSmile, level.SmileCount());
    counted(HotelsConf::PerMatchKey, level.MatchkeyCount());
    for (const LevelCondition& rule : kLevelConditions) {
        // Without a won level no rule counts as kept, but its entry stays in the list with 0 gold.
        const bool kept = won && RunningLevel::HasSomeCondition(rule.condition, won->conditions);
        bonuses.push_back({rule.bonus, kept ? rates[rule.bonus] : 0, 0});
    }
    return bonuses;
}

int VictoryBonusGold(const LevelConf* won) {
    int gold = 0;
    for (const VictoryBonus& bonus : VictoryBonuses(won)) {
        gold += bonus.gold;
    }
    return gold;
}

}  // namespace bellhop
