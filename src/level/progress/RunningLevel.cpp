/*
 * Keeps the score of one attempt at a level and hands out its guests and food groups from the row
 * in `curConf`. ResetCounters has to run first, once `curConf` and `useItems` are set, because it
 * derives the clock, the counters and the rates from them. Private totals steer spawning and the
 * played time, while `fightTime`, `guestNum` and `targetNum` hold the running values beside them.
 * The level row is read through Conf(), so these methods also run when `curConf` is null.
 */
#include "level/progress/RunningLevel.h"

#include <algorithm>

#include "framework/tables/GlobalConfMgr.h"
#include "level/config/GuestOrderConf.h"
#include "level/config/LevelConf.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/task/TaskComponent.h"

namespace bellhop {

void RunningLevel::ResetCounters() {
    const LevelConf& conf = Conf();
    totalFighTime_ = conf.limitTime +
                     static_cast<int>(DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddGameTime));
    // Every row is spawned, but not every row counts: with 10 rows of which 2 start at an Arena
    // stop, `totalGuest_` is 10 and `guestNum` below becomes 8.
    totalGuest_ = static_cast<int>(conf.GuestOrderDatas().size());
    golds_ = likeCount_ = smileCount_ = matchkeyCount_ = 0;
    curGuestIndex_ = curFoodGroupIndex_ = 0;
    failNum = 0;
    isVictory = false;
    statistics = {};

    // Back to 1 before the boosters are applied; otherwise a rate from the previous attempt would
    // outlive its booster.
    makeSpeedRate = 1;
    goldRate = 1;
    for (const LevelItemType booster : useItems) {
        ApplyRate(booster);
    }

    const auto counts = [](const GuestOrderConf* guest) { return !NotIncludedTotalGuest(guest->FirstStop()); };
    fightTime.SetValue(totalFighTime_);
    guestNum.SetValue(static_cast<int>(std::ranges::count_if(conf.GuestOrderDatas(), counts)));
    targetNum.SetValue(0);
}

// The two rates keep their values here; ResetCounters puts them back to 1.
void RunningLevel::OnExitFight() {
    useItems.clear();
    statistics = {};
}

void RunningLevel::ChangeFightTime(int seconds) {
    // Added time raises the total as well, so FightDur() does not jump. With 60 in total and 20
    // left, 40 are played: +10 gives 70 and 30, still 40, whereas -1 gives 60 and 19, so 41.
    totalFighTime_ += std::max(seconds, 0);
    fightTime.SetValue(fightTime.Value() + seconds);
}

void RunningLevel::ChangeGuestNum(int num) {
    // A negative number is a guest ticked off the counter; the guests still to be spawned are left
    // alone, as GetGuest counts those down itself.
    if (num > 0) {
        totalGuest_ = num;
    }
    guestNum.SetValue(guestNum.Value() + num);
}

const GuestOrderConf* RunningLevel::GetGuest(bool afterRevive) {
    const std::vector<const GuestOrderConf*>& guests = Conf().GuestOrderDatas();
    if (totalGuest_ <= 0 || guests.empty()) {
        return nullptr;
    }
    // `totalGuest_` sets the limit, not the length of the list, so the index wraps when more
    // guests are granted than there are rows. With 5 rows, index 4 stores 5, and the next call
    // takes 5 % 5 = 0.
    const std::size_t index = (afterRevive ? FindRevivedGuest() : curGuestIndex_) % guests.size();
    curGuestIndex_ = index + 1;
    --totalGuest_;
    return guests[index];
}

// Returns a position that may lie past the end of the list; GetGuest reduces it. With 3 rows, a
// start at 2 and only row 0 checking in first, without orders, the match comes at step 4: 6 is
// returned and 6 % 3 = 0. If no row qualifies, the current position is kept.
std::size_t RunningLevel::FindRevivedGuest() const {
    const std::vector<const GuestOrderConf*>& guests = Conf().GuestOrderDatas();
    // The first lap looks for a guest with orders; the second settles for one without.
    for (std::size_t step = 0; step < 2 * guests.size(); ++step) {
        const GuestOrderConf& guest = *guests[(curGuestIndex_ + step) % guests.size()];
        if (guest.ChecksInFirst() && (guest.totalOrder > 0 || step >= guests.size())) {
            return curGuestIndex_ + step;
        }
    }
    return curGuestIndex_;
}

bool RunningLevel::NotIncludedTotalGuest(OrderType firstStop) {
    return firstStop == OrderType::Arena || firstStop == OrderType::DoublePepLeft ||
           firstStop == OrderType::DoublePepRight;
}

std::span<const int> RunningLevel::GetFoodGroup() {
    const std::vector<FoodOrder>& groups = Conf().FoodOrders();
    if (groups.empty()) {
        return {};
    }
    // The index only grows and is reduced on use: 3 groups come out as 0, 1, 2, 0. The check for
    // an empty list above also prevents a division by zero.
    return groups[curFoodGroupIndex_++ % groups.size()].foods;
}

float RunningLevel::GetOrderInterval() const {
    return Conf().orderInterval;
}

bool RunningLevel::IsCurTarget(TargetTpye target) const {
    return target == Conf().target;
}

void RunningLevel::ChangeTargetNum(TargetTpye target, int num) {
    if (IsCurTarget(target)) {
        targetNum.SetValue(targetNum.Value() + num);
    }
}

void RunningLevel::ChangeTargetComplateNum(TargetTpye target) {
    if (target == TargetTpye::MatchKey) {
        ++matchkeyCount_;
        TaskComponent::Instance().TaskComplate(TaskType::MatchKey);
    } else if (target == TargetTpye::Like) {
        ++likeCount_;
        TaskComponent::Instance().TaskComplate(TaskType::Like);
    } else if (target == TargetTpye::Smile) {
        ++smileCount_;
        TaskComponent::Instance().TaskComplate(TaskType::Smile);
    }
    // The tallies and tasks above count in any level; this call moves the progress only if the
    // level asks for this target.
    ChangeTargetNum(target, 1);
}

void RunningLevel::AddGolds(int num) {
    golds_ += num;
    ChangeTargetNum(TargetTpye::Gold, num);
}

bool RunningLevel::HasComplateTarget() const {
    // Not an equality test, because gold arrives in amounts: 95 of 100 plus 10 gives 105.
    return targetNum.Value() >= GetTotalTargetNum();
}

int RunningLevel::GetTotalTargetNum() const {
    return Conf().targetNum;
}

int RunningLevel::GetLevelMode() const {
    return Conf().mode;
}

bool RunningLevel::HasSomeCondition(FailCondition condition) const {
    return HasSomeCondition(condition, Conf().conditions);
}

bool RunningLevel::HasSomeCondition(FailCondition condition, int conditions) {
    // True when no bit of `condition` is absent from the mask. For condition 4, mask 6 leaves 4 &
    // ~6 = 0, so it is held; mask 3 leaves 4, so it is not.
    return (static_cast<int>(condition) & ~conditions) == 0;
}

bool RunningLevel::HasSomeItem(LevelItemType booster) const {
    return std::ranges::find(useItems, booster) != useItems.end();
}

void RunningLevel::ApplyRate(LevelItemType booster) {
    if (booster == LevelItemType::MakeSpeed) {
        // Rates are assigned, not multiplied, so the same booster listed twice has no further
        // effect.
        makeSpeedRate = GlobalConfMgr::Instance().GetMakeSpeedRate();
    } else if (booster == LevelItemType::DoubleGold) {
        goldRate = 2;
    }
}

void RunningLevel::UseItem(LevelItemType booster) {
    if (booster == LevelItemType::CleanAll) {
        ++statistics.useMagicTimes;
    } else if (booster == LevelItemType::Patience) {
        ++statistics.useVoiceTimes;
    }
}

void RunningLevel::ChangeWaitType(WaitType gear) {
    if (gear == WaitType::Red) {
        ++statistics.redPatienceCount;
    } else if (gear == WaitType::Yellow) {
        ++statistics.yellowPatienceCount;
    }
}

const LevelConf& RunningLevel::Conf() const {
    // Static, so the returned reference stays valid after the call.
    static const LevelConf kNoLevel;
    return curConf ? *curConf : kNoLevel;
}

}  // namespace bellhop
