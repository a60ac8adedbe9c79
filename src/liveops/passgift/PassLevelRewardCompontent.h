#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace bellhop {

struct GiftPackConf;

/// A run of a hotel's main levels that pays a gift at every fifth.
struct PassGiftGroup {
    static constexpr int kLevelsPerGift = 5;

    int GiftCount() const { return static_cast<int>(gifts.size()); }
    int LevelCount() const { return kLevelsPerGift * GiftCount(); }
    int LastLevel() const { return levelsBefore + LevelCount(); }
    /// How many of its levels lie before the hotel's level of that number. Out of range for a level outside the group.
    int PassedBefore(int level) const { return level - 1 - levelsBefore; }

    /// The levels that the hotel's earlier groups cover.
    int levelsBefore = 0;
    /// The reward packs, in order.
    std::vector<std::string> gifts;
};

/// The gifts for progress on the main road. Nothing is saved: everything follows from the current level.
class PassLevelRewardCompontent : public Singleton<PassLevelRewardCompontent> {
public:
    void InitData();

    /// The group of the current level, or the last one of a finished hotel. Null where the gifts have run out.
    const PassGiftGroup* CurProgressGifts() const;
    /// That group's gifts, its levels, and those of them that have been passed; 0 without a group.
    int CurGroupGiftCount() const;
    int CurMaxLevelNum() const { return PassGiftGroup::kLevelsPerGift * CurGroupGiftCount(); }
    int CurRewardGress() const;

    /// Grants the gift of the level just won, if it has one. It comes before the road moves on.
    void OnPassLevel();
    /// The pack granted last in this run, or null.
    const GiftPackConf* CurRewardConf() const { return curRewardConf_; }

private:
    /// Grants the gift for having passed that many levels of the current group.
    void AddRewards(int progress);

    std::map<int, std::vector<PassGiftGroup>> hotelPassGift_;
    const GiftPackConf* curRewardConf_ = nullptr;
};

}  // namespace bellhop
