// The day's chain of free diamonds.

#include "framework/core/Counts.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

std::optional<FreeGift> FreeGiftAt(int index) {
    const std::vector<int>* record = GlobalConfMgr::Instance().GetCurFreeGiftCfg(index);
    if (!record) {
        return std::nullopt;
    }
    return FreeGift{.diamonds = (*record)[0], .waitSeconds = (*record)[1]};
}

/// Nothing before the first claim.
std::optional<DateTime> SavedFreeGiftTime() {
    return TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::ReceivedFreeGifTime));
}

DateTime ChainStart(DateTime midnight) {
    return midnight.AddSeconds(FreeGiftAt(0).value_or(FreeGift()).waitSeconds);
}

/// The next gift of the chain and when it can be claimed; the time is empty before the first claim.
struct NextFreeGift {
    int index = 0;
    std::optional<DateTime> time;
};

/// As the chain stands today: one left on an earlier day has started again at midnight, also in a run that has gone
/// on since, before that is saved.
NextFreeGift NextFreeGiftToday() {
    const std::optional<DateTime> time = SavedFreeGiftTime();
    const DateTime today = TimeUtils::GetDay(0);
    if (time && *time < today) {
        return {.index = 0, .time = ChainStart(today)};
    }
    return {.index = DataUtils::GetIntData(PlayerPrefsKey::ReceivedFreeGifTimes), .time = time};
}

void SaveNextFreeGift(int index, DateTime time) {
    DataUtils::SaveData(PlayerPrefsKey::ReceivedFreeGifTime, TimeUtils::DateTimeToString(time));
    DataUtils::SaveData(PlayerPrefsKey::ReceivedFreeGifTimes, index);
}

void RestartFreeGifts(DateTime midnight) {
    SaveNextFreeGift(0, ChainStart(midnight));
}

void ScheduleFreeGift(int index) {
    const DateTime tomorrow = TimeUtils::GetDay(1);
    const std::optional<FreeGift> gift = FreeGiftAt(index);
    const DateTime time = gift ? TimeUtils::GetCurrentTime().AddSeconds(gift->waitSeconds) : tomorrow;
    if (time < tomorrow) {
        SaveNextFreeGift(index, time);
    } else {
        RestartFreeGifts(tomorrow);
    }
}

}  // namespace

void GlobCompontents::InitFreeGiftData() {
    const DateTime today = TimeUtils::GetDay(0);
    if (SavedFreeGiftTime().value_or(today) < today) {
        RestartFreeGifts(today);
    }
}

bool GlobCompontents::CheckDailyGiftState() const {
    return NextFreeGiftToday().time.value_or(DateTime()) < TimeUtils::GetCurrentTime();
}

void GlobCompontents::CheckFreeGiftDue() {
    if (const bool due = CheckDailyGiftState(); due != freeGiftDue_) {
        freeGiftDue_ = due;
        RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::DailyGift);
    }
}

int GlobCompontents::GetCurFreeGiftTimes() const {
    return NextFreeGiftToday().index;
}

std::optional<FreeGift> GlobCompontents::GetCurFreeGiftCfg() const {
    return FreeGiftAt(GetCurFreeGiftTimes());
}

float GlobCompontents::GetFreeGiftOverTime() const {
    const DateTime now = TimeUtils::GetCurrentTime();
    return static_cast<float>(NextFreeGiftToday().time.value_or(now) - now);
}

void GlobCompontents::ReceivedDailyGift() {
    if (!CheckDailyGiftState()) {
        return;
    }
    const std::optional<FreeGift> gift = GetCurFreeGiftCfg();
    // The claim is marked first, so that whoever hears of the diamonds sees it as taken.
    ScheduleFreeGift(Counts::Add(GetCurFreeGiftTimes(), 1));
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::DailyGift);
    if (!gift) {
        return;
    }
    constexpr std::string_view kReason = "领取每日免费钻石";
    ItemComponent::Instance().AddItemNum(ItemId::Diamond, gift->diamonds);
    DataCollectMgr::Instance().CollectResourceGet(ItemId::Diamond, gift->diamonds, kReason, kReason);
    WindowMgr::Instance().OpenWin(WinName::DisplayItem, {std::vector{ItemId::Diamond}, std::vector{gift->diamonds}});
}

}  // namespace bellhop
