/*
 * Runs the win streak in periods of a day: it counts wins, remembers the best count and notes
 * which milestones have been paid. InitData restores the saved state, and StartWinStreak then
 * resumes a period that is still running or opens a new one. A timer and OnGameShow replace the
 * period once its end has passed. Three counts work together: winStreakCount_ is the current one,
 * lastStreakCount_ survives a reset so that the streak can be offered back, and maxWinStreakCount_
 * decides which gifts are due.
 */
#include "liveops/winstreak/WinStreakComponent.h"

#include <algorithm>
#include <limits>

#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/feature/FunctionOpenType.h"
#include "hub/state/GlobCompontents.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// The entries of the streak's row in the table "global".
enum StreakSetting { kFirstLevel, kCostItem, kCostAmount };

int Setting(StreakSetting entry) {
    // The entries are read without a bounds check, so the row needs all three.
    return GlobalConfMgr::Instance().GetWinStreakConf()[entry];
}

}  // namespace

WinStreakComponent::KeepCost WinStreakComponent::CostToKeep() {
    return {.item = Setting(kCostItem), .amount = Setting(kCostAmount)};
}

void WinStreakComponent::InitData() {
    const std::string end = DataUtils::GetStringData(PlayerPrefsKey::WinStreakEndTime);
    winStreakEndTime_ = TimeUtils::TryParse(end).value_or(DateTime());
    curWinStreakConf_ = WinStreakConfMgr::Instance().Find(DataUtils::GetIntData(PlayerPrefsKey::WinStreakConfig));
    // The table row is found first because it limits the saved count. If the saved row no longer
    // exists, the count becomes 0.
    const int full = curWinStreakConf_ ? curWinStreakConf_->FullStreak() : 0;
    winStreakCount_ = DataUtils::GetIntDataWithin(PlayerPrefsKey::WINSTREAEKCOUNT, 0, full);
    lastStreakCount_ = winStreakCount_;
    maxWinStreakCount_ = DataUtils::GetIntData(PlayerPrefsKey::MAXWINSTREAEKCOUNT);
    winStreakReceiveGift_ = DataUtils::GetIntData(PlayerPrefsKey::WINSTREAEKRECEIVEGIFT);
    StartWinStreak();
}

void WinStreakComponent::StartWinStreak() {
    // Below the first level nothing starts; OnLevelVictory tries again after later wins.
    if (LevelCompontents::Instance().CurMaxLevel() < Setting(kFirstLevel)) {
        return;
    }
    // A running period keeps its counts and its gifts, and only the timer has to be set going
    // again.
    if (winStreakEndTime_ > TimeUtils::GetCurrentTime()) {
        openStatus_ = true;
        AddStatusTimer();
    } else {
        OpenWinStreak();
    }
}

void WinStreakComponent::OpenWinStreak() {
    // On the spur road the current level has no main number.
    const int level = HotelIds::MainNumber(LevelCompontents::Instance().CurMainLevel());
    const std::vector<WinStreakConf>& rows = WinStreakConfMgr::Instance().GetAllModel();
    // The first row whose range reaches the level is taken, so the rows must ascend by range. With
    // ranges 20, 50 and 100, level 35 gets the row of 50. Past the last range, the function
    // returns without changing anything.
    const auto row = std::ranges::find_if(rows, [level](const WinStreakConf& conf) { return conf.range >= level; });
    if (row == rows.end()) {
        return;
    }
    winStreakEndTime_ = TimeUtils::GetDay(1);
    DataUtils::SaveData(PlayerPrefsKey::WinStreakEndTime, TimeUtils::DateTimeToString(winStreakEndTime_));
    curWinStreakConf_ = &*row;
    DataUtils::SaveData(PlayerPrefsKey::WinStreakConfig, row->id);
    // Both counts start at 0, so gifts of the old period that were not claimed are no longer due.
    UpdateWinStreakCount(0, 0);
    openStatus_ = true;
    AddStatusTimer();
    ResetWinStreakReivedStatus();
    EvtManager::Instance().DispatchEvent(EvtName::ActivityOpen, {FunctionOpenType::WinStreak});
}

void WinStreakComponent::AddStatusTimer() {
    // One timer until midnight would fall behind the clock whenever the game is suspended.
    if (!statusTimer_.Active()) {
        statusTimer_ = TimerMgr::Instance().AddLoopTimer(1, {this, &WinStreakComponent::OnOpenTimeEnd}, false,
                                                         TimerData::kEndless, /*byScale=*/false);
    }
}

void WinStreakComponent::OnOpenTimeEnd() {
    if (TimeUtils::GetCurrentTime() >= winStreakEndTime_) {
        OpenWinStreak();
    }
}

void WinStreakComponent::OnGameShow() {
    if (openStatus_) {
        // On return to the game an ended period is replaced at once, without waiting for the next
        // tick.
        OnOpenTimeEnd();
    }
}

int WinStreakComponent::GetOverTime() const {
    const double left = openStatus_ ? winStreakEndTime_ - TimeUtils::GetCurrentTime() : 0;
    // A closed streak and a passed end both give 0. The upper bound keeps the conversion to int in
    // range.
    return static_cast<int>(std::clamp<double>(left, 0, std::numeric_limits<int>::max()));
}

bool WinStreakComponent::ComplatedAll() const {
    // This is also true when the streak is closed or has no row, so callers read it as nothing
    // left to count or to lose.
    return !openStatus_ || !curWinStreakConf_ || winStreakCount_ == curWinStreakConf_->FullStreak();
}

void WinStreakComponent::OnLevelVictory() {
    if (!openStatus_) {
        // The win that opens the streak does not count towards it.
        StartWinStreak();
    } else if (!ComplatedAll() && LevelCompontents::Instance().CurLevel() != Setting(kFirstLevel)) {
        // With a count of 2 and a best of 5, a win gives 3 and leaves the best at 5.
        UpdateWinStreakCount(winStreakCount_ + 1, std::max(maxWinStreakCount_, winStreakCount_ + 1));
    }
}

void WinStreakComponent::ResetWinStreakCount() {
    if (!ComplatedAll()) {
        // Only the current count is cleared. After a reset from 4, lastStreakCount_ is still 4 and
        // OfferToKeep has something to offer; a full streak is not reset.
        SetWinStreakCount(0);
    }
}

bool WinStreakComponent::OfferToKeep() {
    if (ComplatedAll() || lastStreakCount_ == 0) {
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::WinStreak, {true});
    return true;
}

void WinStreakComponent::UpdateWinStreakCount(int count, int max) {
    SetWinStreakCount(count);
    lastStreakCount_ = count;
    maxWinStreakCount_ = max;
    DataUtils::SaveData(PlayerPrefsKey::MAXWINSTREAEKCOUNT, max);
}

void WinStreakComponent::SetWinStreakCount(int count) {
    winStreakCount_ = count;
    DataUtils::SaveData(PlayerPrefsKey::WINSTREAEKCOUNT, count);
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::WinStreak);
}

bool WinStreakComponent::CanGetWinStreakReward(int milestone) const {
    // Each milestone has its own bit, numbered from 1, so bit 0 stays unused: with bits at 6,
    // milestones 1 and 2 are paid. The best count is compared, not the current one, so a lost
    // streak keeps the gifts it reached. A milestone outside the target list makes at() throw.
    return curWinStreakConf_ && (winStreakReceiveGift_ & (1 << milestone)) == 0 &&
           maxWinStreakCount_ >= curWinStreakConf_->target.at(milestone - 1);
}

bool WinStreakComponent::HasWinStreakReward() const {
    for (int milestone = 1; openStatus_ && milestone <= WinStreakConf::kMilestones; ++milestone) {
        if (CanGetWinStreakReward(milestone)) {
            return true;
        }
    }
    return false;
}

void WinStreakComponent::SetWinStreakReceiveGiftState(int milestone) {
    // The other bits are kept: 2 with milestone 3 added becomes 10.
    SetReceivedGifts(winStreakReceiveGift_ | (1 << milestone));
}

void WinStreakComponent::SetReceivedGifts(int bits) {
    // The new bits are in place before the red dot is checked again.
    winStreakReceiveGift_ = bits;
    DataUtils::SaveData(PlayerPrefsKey::WINSTREAEKRECEIVEGIFT, bits);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::WinStreak);
}

bool WinStreakComponent::AutoOpenWin() {
    GlobCompontents& marks = GlobCompontents::Instance();
    if (!openStatus_ || marks.CheckTodayComplate(WinName::WinStreak)) {
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::WinStreak);
    // The day's mark keeps the window from opening by itself a second time today.
    marks.SaveTodayComplateTime(WinName::WinStreak);
    return true;
}

}  // namespace bellhop
