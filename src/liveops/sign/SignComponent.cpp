/*
 * Keeps the sign-in's state, loaded from the save and changed by one claim a day. The total of
 * sign-ins picks the week, while the calendar day of the last one picks the next day, so a gap
 * between dates moves neither. Whether today is signed is derived from the saved date, and
 * UpdateSignStatus has to run again for a new day to be noticed. A claim updates and saves the
 * state, announces it, and only then pays and shows the reward.
 */
#include "liveops/sign/SignComponent.h"

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "liveops/sign/SignConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void SignComponent::InitData() {
    signConfs_.clear();
    for (const SignConf& row : SignConfMgr::Instance().GetAllModel()) {
        // The rows are kept by pointer and later picked by position, so the table must outlive
        // this map and list a week's days in order. Rows that failed to load have type 0, a week
        // that is never asked for.
        signConfs_[row.type].push_back(&row);
    }
    signDays_ = DataUtils::GetIntData(PlayerPrefsKey::SIGNCOUNT);
    lastSignDay_ = DataUtils::GetIntDataWithin(PlayerPrefsKey::SIGNDAYS, 0, SignConf::kDays);
    lastSignDate_ = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::SIGNTIME));
    UpdateSignStatus();
}

void SignComponent::UpdateSignStatus() {
    const bool wasSigned = todayIsSign_;
    todayIsSign_ = lastSignDate_ && TimeUtils::IsToday(*lastSignDate_);
    // Only the change from signed to unsigned is announced. On the first load the flag is still
    // false, so nothing is raised then.
    if (wasSigned && !todayIsSign_) {
        onNewDay.Emit();
    }
}

const SignConf* SignComponent::GetSignConfByIndex(int idx) const {
    // Today's own sign-in does not count, so that the week stays the same all day.
    const int before = signDays_ - (todayIsSign_ ? 1 : 0);
    // With 6 earlier sign-ins the week is 1, with 7 it is 2, and with 21 the sum gives 4, which is
    // held at 3. The seventh sign-in itself leaves 6 earlier ones, so week 1 stays until the next
    // day.
    const auto week = signConfs_.find(std::clamp(before / SignConf::kDays + 1, 1, SignConf::kWeeks));
    return week != signConfs_.end() && idx >= 0 && idx < std::ssize(week->second) ? week->second[idx] : nullptr;
}

int SignComponent::NextDay() const {
    // Runs from 1 to 7: 0 gives 1, 6 gives 7, and 7 wraps to 1.
    return lastSignDay_ % SignConf::kDays + 1;
}

SignState SignComponent::CheckSignState(int cfId) const {
    const int day = SignConf::DayOf(cfId);
    if (todayIsSign_) {
        // After day 7 is signed the whole week shows as signed. The next morning NextDay is 1, so
        // day 1 is today's and the rest are later.
        return day > lastSignDay_ ? SignState::Later : SignState::Signed;
    }
    if (day == NextDay()) {
        return SignState::Today;
    }
    return day < NextDay() ? SignState::Signed : SignState::Later;
}

void SignComponent::UpdateSignData() {
    // The row is picked before the counters move, because both the week and the day depend on
    // them. Without a row nothing changes, and the day stays unsigned.
    const SignConf* row = todayIsSign_ ? nullptr : GetSignConfByIndex(NextDay() - 1);
    if (!row) {
        return;
    }
    signDays_ = Counts::Add(signDays_, 1);
    lastSignDay_ = NextDay();
    lastSignDate_ = TimeUtils::GetCurrentTime();
    todayIsSign_ = true;
    DataCollectMgr& analytics = DataCollectMgr::Instance();
    analytics.CollectStats(DataCollectKey::DailySignUp, {{"day_num", signDays_}});
    DataUtils::SaveData(PlayerPrefsKey::SIGNCOUNT, signDays_);
    DataUtils::SaveData(PlayerPrefsKey::SIGNDAYS, lastSignDay_);
    DataUtils::SaveData(PlayerPrefsKey::SIGNTIME, TimeUtils::DateTimeToString(*lastSignDate_));
    // The listeners run when the day is already signed and saved, so what they read is the new
    // state.
    EvtManager::Instance().DispatchEvent(EvtName::SignSuccess);

    ItemComponent::Instance().AddItems(row->itemid, row->num);
    analytics.CollectResourceGet(row->itemid, row->num, "签到", "签到");
    DisplayItemWin::Open(row->itemid, row->num);
    WindowMgr::Instance().GetWindow(WinName::DisplayItem)->SetParentWin(WinName::Sign);
}

bool SignComponent::ShowSignWin() const {
    if (todayIsSign_ || !FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::SIGN) ||
        GlobCompontents::Instance().CheckNotAutoWin(WinName::Sign)) {
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::Sign);
    return true;
}

}  // namespace bellhop
