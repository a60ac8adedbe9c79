/*
 * Keeps player marks in the save through DataUtils and decides from them which windows open by
 * themselves. The queries here read the save afresh, so a change counts from the next call.
 * InitData counts the login day and then refreshes the free gifts, and CheckNewDay repeats both
 * when midnight passes during play. A hotel unlock is a saved debt: one method owes it, another
 * opens its window, and a third settles it.
 */
#include "hub/state/GlobCompontents.h"

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "liveops/task/TaskComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/analytics/GuiYinMgr.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kStoreClosedText = 10726;
constexpr int kShortOfDiamondsText = 10727;

bool BackFromLevel() {
    return LevelMgr::Instance().enterMainStatus == EnterMainStatus::FromLevel;
}

/// Midnights since the saved time.
int DaysSinceSaved(const DataKey& key) {
    // Whole dates are compared, so from 23:59 to 00:01 counts as one day.
    return TimeUtils::GetDay(0).DaysSince(TimeUtils::StringToDateTime(DataUtils::GetStringData(key)).Date());
}

}  // namespace

void GlobCompontents::InitData() {
    UpdateContinuityLoginDays();
    InitFreeGiftData();
}

void GlobCompontents::CheckNewDay() {
    // UpdateContinuityLoginDays saves the current time, so further calls on the same day do
    // nothing.
    if (DaysSinceSaved(PlayerPrefsKey::LASTLOGINTIME) > 0) {
        UpdateContinuityLoginDays();
        InitFreeGiftData();
    }
}

void GlobCompontents::UpdateContinuityLoginDays() {
    const std::string now = TimeUtils::GetCurTimeForString();
    if (DataUtils::GetStringData(PlayerPrefsKey::FirstLoginTime).empty()) {
        DataUtils::SaveData(PlayerPrefsKey::FirstLoginTime, now);
    }
    // This must be worked out before the next statement overwrites the saved time, or a new day
    // would go unnoticed. An empty time means the first login, which counts as a new day too.
    const bool newDay = DataUtils::GetStringData(PlayerPrefsKey::LASTLOGINTIME).empty() ||
                        DaysSinceSaved(PlayerPrefsKey::LASTLOGINTIME) > 0;
    DataUtils::SaveData(PlayerPrefsKey::LASTLOGINTIME, now);
    if (!newDay) {
        return;
    }
    TaskComponent::Instance().TaskComplate(TaskType::LoginDay);
    // A first login on Monday gives 1 on Tuesday and 2 on Wednesday, so only a return on the very
    // next day is reported. The early return above keeps it to one report that day.
    if (DaysSinceSaved(PlayerPrefsKey::FirstLoginTime) == 1) {
        GuiYinMgr::Instance().CollectData(GuiYinAction::SecondStay);
    }
}

int GlobCompontents::GetTotalConsumRMB() const {
    return DataUtils::GetIntData(PlayerPrefsKey::TotalConsumRMB);
}

void GlobCompontents::SetConsumRMB(int price) {
    DataUtils::SaveData(PlayerPrefsKey::TotalConsumRMB, Counts::Add(GetTotalConsumRMB(), price));
}

bool GlobCompontents::CheckFirstRecharge(int productId) const {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::FirstRecharge, productId) > 0;
}

void GlobCompontents::SetFirstRecharge(int productId) {
    DataUtils::SaveData(PlayerPrefsKey::FirstRecharge, productId, 1);
}

bool GlobCompontents::GetFirstInitOrder() const {
    return DataUtils::GetIntData(PlayerPrefsKey::InitOrder) == 0;
}

bool GlobCompontents::HasPay(int time, bool inMinutes) const {
    const std::string lastPurchase = DataUtils::GetStringData(PlayerPrefsKey::LASTRECHARGETIME);
    if (lastPurchase.empty()) {
        return false;
    }
    const double seconds = TimeUtils::GetCurrentTime() - TimeUtils::StringToDateTime(lastPurchase);
    // The division keeps fractions: with a limit of 1 hour, a purchase 60 minutes back still
    // counts, while one 90 minutes back gives 1.5 and does not.
    return seconds / (inMinutes ? kSecondsPerMinute : kSecondsPerHour) <= time;
}

bool GlobCompontents::CheckTodayComplate(std::string_view mark) const {
    // A time is stored instead of a flag, so the mark lapses at midnight without being cleared. A
    // text that does not parse counts as not done.
    const auto done = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::TodayComplate, mark));
    return done && TimeUtils::IsToday(*done);
}

void GlobCompontents::SaveTodayComplateTime(std::string_view mark) {
    DataUtils::SaveData(PlayerPrefsKey::TodayComplate, mark, TimeUtils::GetCurTimeForString());
}

bool GlobCompontents::CheckCurEixtComplate(std::string_view winName) const {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::CurEixtComplate, winName) == 1;
}

void GlobCompontents::SaveCurEixtComplate(std::string_view winName, int status) {
    DataUtils::SaveData(PlayerPrefsKey::CurEixtComplate, winName, status);
}

bool GlobCompontents::CheckNotAutoWin(std::string_view winName) const {
    const GlobalConfMgr::LevelsByWindow& excluded = GlobalConfMgr::Instance().NotAutoWinWithLevel();
    const auto entry = excluded.find(winName);
    // A window without an entry is not held back at any level.
    return entry != excluded.end() && std::ranges::count(entry->second, LevelCompontents::Instance().CurLevel()) > 0;
}

bool GlobCompontents::CheckHotelUnlockState() {
    // Opening the window leaves the debt in place; it stands until SettleHotelUnlock is called.
    const int hotel = OwedHotelUnlock();
    if (hotel == 0) {
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::HotelUnlock, {hotel});
    return true;
}

void GlobCompontents::OweHotelUnlock(int hotel) {
    // The last hotel has nothing to unlock: with five hotels, passing the fourth saves a debt and
    // passing the fifth does not. There is one slot, so a newer debt replaces an older one.
    if (HotelConfigHepler::Instance().HasHotel(hotel + 1)) {
        DataUtils::SaveData(PlayerPrefsKey::HotelUnlockOwed, hotel);
    }
}

int GlobCompontents::OwedHotelUnlock() const {
    return DataUtils::GetIntData(PlayerPrefsKey::HotelUnlockOwed);
}

void GlobCompontents::SettleHotelUnlock() {
    // 0 means that nothing is owed, so it can't serve as a hotel id here.
    DataUtils::SaveData(PlayerPrefsKey::HotelUnlockOwed, 0);
}

bool GlobCompontents::CheckUpgradeAutoOpen() {
    const int lastLevelWithOffer = GlobalConfMgr::Instance().GetOpenUpAndLevel(0);
    if (!BackFromLevel() || LevelCompontents::Instance().CurLevel() > lastLevelWithOffer ||
        CheckNotAutoWin(WinName::Upgrade) || CheckCurEixtComplate(WinName::Upgrade) ||
        !UpgradeCompontents::Instance().HasSomeCouldUp()) {
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::Upgrade);
    // Without this mark the window would open again on the next check; it holds until the status
    // is saved as 0.
    SaveCurEixtComplate(WinName::Upgrade, 1);
    return true;
}

void GlobCompontents::OpenStoreWin(StorePath path, std::string_view backWin) {
    if (GameStartConfigs::Instance().IsShenHe()) {
        UIUtils::ShowPopAlert(path == StorePath::Player ? kStoreClosedText : kShortOfDiamondsText);
        return;
    }
    WindowBase* store = WindowMgr::Instance().OpenWin(WinName::Store);
    // A store that leads back to another window is not collected as self-opened, even for
    // StorePath::Player.
    if (store && !backWin.empty()) {
        store->SetHideBackWin(backWin);
    } else if (path == StorePath::Player) {
        DataCollectMgr::Instance().CollectWin(WinStatus::SelfOpen, WinName::Store);
    }
}

}  // namespace bellhop
