#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/core/ZProperty.h"
#include "level/config/FailCondition.h"
#include "level/config/LevelItemType.h"
#include "level/config/OrderType.h"
#include "level/config/TargetTpye.h"
#include "level/config/WaitType.h"

namespace bellhop {

struct GuestOrderConf;
struct LevelConf;

/// What analytics wants to know about one attempt at a level.
struct LevelStatistics {
    int useMagicTimes = 0;
    int useVoiceTimes = 0;
    int reliveTimes = 0;
    int yellowPatienceCount = 0;
    int redPatienceCount = 0;
    int lostOrderCount = 0;
    int lostGuestCount = 0;
};

/// The numbers of the level being played: clock, guest list, target and boosters. They stay readable after the level,
/// until the next one starts. The game's one instance is LevelCompontents.
class RunningLevel {
public:
    /// Sets every counter for a new attempt at the level of `curConf`, with the boosters in `useItems`.
    void ResetCounters();

    /// Forgets the boosters and statistics of the attempt that has ended.
    void OnExitFight();

    void ChangeFightTime(int seconds);

    /// Seconds played so far.
    int FightDur() const { return totalFighTime_ - fightTime.Value(); }

    /// Changes the guest counter. A positive number also replaces the number of guests still to be spawned.
    void ChangeGuestNum(int num);

    /// Guests still to be spawned, counted or not.
    int TotalGuest() const { return totalGuest_; }

    /// Takes the next guest off the level's list; null when none is left. After a revive only guests who take a room
    /// or a table are worth having, so the others are skipped.
    const GuestOrderConf* GetGuest(bool afterRevive = false);

    /// Whether guests who start at that stop come and go without counting for the level.
    static bool NotIncludedTotalGuest(OrderType firstStop);

    /// The next room-service group, in a cycle; empty when the level has no room service.
    std::span<const int> GetFoodGroup();
    float GetOrderInterval() const;

    bool IsCurTarget(TargetTpye target) const;

    /// Adds to the progress if `target` is the level's target.
    void ChangeTargetNum(TargetTpye target, int num);

    /// Counts one like, smile or matched key, whatever the level's target.
    void ChangeTargetComplateNum(TargetTpye target);
    void AddGolds(int num);
    bool HasComplateTarget() const;
    int GetTotalTargetNum() const;
    int GetLevelMode() const;

    bool HasSomeCondition(FailCondition condition) const;
    static bool HasSomeCondition(FailCondition condition, int conditions);

    int ResultGolds() const { return golds_; }
    int LikeCount() const { return likeCount_; }
    int SmileCount() const { return smileCount_; }
    int MatchkeyCount() const { return matchkeyCount_; }

    void AddUesItem(LevelItemType booster) { useItems.push_back(booster); }
    bool HasSomeItem(LevelItemType booster) const;

    /// Sets the rate that a booster stands for, if it has one.
    void ApplyRate(LevelItemType booster);

    /// Counts a booster fired from the HUD.
    void UseItem(LevelItemType booster);
    void Relive() { ++statistics.reliveTimes; }

    /// Counts a patience ring's change of gear.
    void ChangeWaitType(WaitType gear);

    /// Sprite names. TargetTpye::None stands for the level's own target.
    std::string GetTargetIcon(TargetTpye target = TargetTpye::None) const;
    std::string GetFailTargetIcon() const;
    std::string GetConditionIcon(FailCondition condition, bool kept) const;

    /// The row of the level being played or next to be played; null when its road has no level left.
    const LevelConf* curConf = nullptr;

    /// Seconds left.
    ZProperty<int> fightTime;
    /// Counted guests who have yet to arrive.
    ZProperty<int> guestNum;
    /// Progress towards the target.
    ZProperty<int> targetNum;

    /// The boosters in force.
    std::vector<LevelItemType> useItems;
    /// Factor on the work times of installations.
    float makeSpeedRate = 1;
    /// Factor on what guests pay.
    int goldRate = 1;

    FailCondition failReason = FailCondition::TimeOut;
    /// Failures in this attempt, revived or not.
    int failNum = 0;
    bool isVictory = false;
    LevelStatistics statistics;

private:
    /// The row of `curConf`, or an empty one: guests still leave and pay after the last level of a road is won.
    const LevelConf& Conf() const;
    std::size_t FindRevivedGuest() const;

    int totalFighTime_ = 0;
    int totalGuest_ = 0;
    int golds_ = 0;
    int likeCount_ = 0;
    int smileCount_ = 0;
    int matchkeyCount_ = 0;
    std::size_t curGuestIndex_ = 0;
    std::size_t curFoodGroupIndex_ = 0;
};

}  // namespace bellhop
