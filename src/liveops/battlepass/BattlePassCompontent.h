#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimerData.h"
#include "liveops/battlepass/ClaimList.h"

namespace bellhop {

class Args;
struct BattlePassConf;
struct GiftPackConf;

/// The two rows of rewards; the gold one is bought once a season.
enum class PassTrack { Free = 1, Gold = 2 };

/// The battle pass: seasons in which won main levels give points, points give pass levels, and those give rewards.
class BattlePassCompontent : public Singleton<BattlePassCompontent> {
public:
    /// The highest pass level: its gold claim list, an entry for each level from 0, is the longest that a list may be.
    /// Victories and level packs stop there.
    static constexpr int kHighestLevel = ClaimList::kLongest - 1;

    void InitData();

    // The season

    /// Whether a season is running.
    bool OpenStatus() const { return openStatus_; }
    /// The running or the last season; 0 and null before the first.
    int ActivityId() const { return activityId_; }
    const BattlePassConf* CurConf() const { return curConf_; }
    /// Whole seconds until the end, rounded up; 0 while no season runs.
    float GetOverTime() const;
    /// Starts the next season if one is due and the last has nothing left to collect.
    void UpdateData();

    // Points and levels

    int CurLv() const { return curLv_; }
    /// The points within the current pass level, and those needed to leave it.
    int CurScore() const { return curScore_; }
    int GetCurLvScore() const;
    /// What winning the current main level would give.
    int GetAddScore() const;
    /// Scores a victory. It reads the level and its failures, so it comes before either moves on.
    void UpdateScore();
    int LastAddScore() const { return lastAddScore_; }

    // Rewards

    /// How many levels have rewards of their own. Each level from that number on gives a chest on the gold track.
    int FreeLevelCount() const;
    /// Whether that row of the window's list, which begins with a header, is the chest's.
    bool IsEndFreeRewards(int index) const { return index == FreeLevelCount() + 1; }
    /// Null for a level without a reward on that track.
    const GiftPackConf* GetGiftByIndex(int index, PassTrack track) const;
    bool IsReceived(int lv, PassTrack track) const;
    bool HasRewards() const { return HasHowManyRewards() > 0; }
    int HasHowManyRewards() const;
    /// The chests that are waiting.
    int GetGoldGetNum() const;
    /// The levels whose gold rewards are worth pointing out, the chest aside.
    std::vector<int> LoadGreenGiftList() const;
    /// Grants and shows a reward if it is waiting; any chest level takes the first chest. `getway` is for analytics.
    void Receive(int lv, PassTrack track, std::string_view getway);
    /// Grants and shows everything that an ended season has left.
    void ReceiveAll();

    // Purchases

    bool HasBuy() const { return hasBuy_; }
    int GoldStoreid() const;
    int GoldPrice() const;
    void BuyGold();
    /// Buys one of the level packs.
    void BuyLv(int index);

    // Windows

    /// The address of the current season's version of a panel.
    std::string GetChildWinName(std::string_view child) const;
    void OpenMain();
    /// Opens the offer of the gold track; false in review mode.
    bool OpenGold();
    /// Opens the pass when an ended season still has rewards.
    bool AutoOpenWin();

    /// The level up to which the window has shown the rewards being unlocked.
    int lastShowLv = 0;

private:
    void LoadSeason();
    void ResumeSeason();
    void Start(const BattlePassConf& row);
    void Run();
    void AddStatusTimer();
    void OnOpenTimeEnd();
    void SetEndTime(int daysFromNow);
    void SetCurLv(int lv);
    void SetCurScore(int score);
    void SetHasBuy(bool bought);

    void AddLv(int levels);
    /// Gives every level reached its entries in the claim lists.
    void FixedLv();
    int ChestLevel() const;
    std::vector<int> WaitingLevels(PassTrack track) const;
    void OnBuySuceess(const Args& args);
    /// Takes back the privileges that came with the gold track.
    void DuceItem();

    bool openStatus_ = false;
    int activityId_ = 0;
    const BattlePassConf* curConf_ = nullptr;
    DateTime endTime_;
    int curLv_ = 0;
    int curScore_ = 0;
    int lastAddScore_ = 0;
    bool hasBuy_ = false;
    ClaimList freeRecevedLv_{PlayerPrefsKey::BattlePassFreeGetLv};
    ClaimList goldRecevedLv_{PlayerPrefsKey::BattlePassGoldGetLv};
    TimerData statusTimer_;
};

}  // namespace bellhop
