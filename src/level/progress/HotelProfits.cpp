/*
 * Pays each hotel's gold once per period, with one saved time per hotel as the only record of when
 * the next payment falls due. Init has to fill the rate table first. Collecting adds the gold and
 * then saves a new due time, which the due check and the countdown both read back.
 */
#include "level/progress/HotelProfits.h"

#include "framework/core/StringUtils.h"
#include "framework/core/ZLogger.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/reddot/RedPointCompontents.h"

namespace bellhop {

void HotelProfits::Init() {
    for (const auto& record :
         StringUtils::ConvertStrToDBKey_IntArray(GlobalConfMgr::Instance().GethotelProfit(), '|')) {
        // A short record is skipped, so its hotel later reads as 0 gold and 0 hours. A second
        // record for the same hotel replaces the first.
        if (record.size() < 3) {
            ZLogger::LogError("global: a hotel's profit needs the hotel, the gold and the hours");
            continue;
        }
        rates_[record[0]] = {.gold = record[1], .hours = record[2]};
    }
}

std::string HotelProfits::GetHotelNextProfitTime(int hotel) const {
    return DataUtils::GetStringData(PlayerPrefsKey::HOTELPROFITTIME, hotel);
}

bool HotelProfits::IsReceivedProfit(int hotel) const {
    const std::string next = GetHotelNextProfitTime(hotel);
    if (next.empty()) {
        // No saved time means never collected, so the gold is due as soon as the hotel is open.
        return LevelCompontents::Instance().IsUnlockChapter(hotel);
    }
    // A damaged time counts as past, or the hotel would never pay again.
    return TimeUtils::TryParse(next).value_or(DateTime()) < TimeUtils::GetCurrentTime();
}

void HotelProfits::ReceivedProfit() {
    if (!IsReceivedProfit(selectHotelId)) {
        return;
    }
    constexpr std::string_view kReason = "章节选择";
    ItemComponent& inventory = ItemComponent::Instance();
    const int gold = RateOf(selectHotelId).gold;
    inventory.AddItemNum(ItemId::Gold, gold);
    // Moving the due time on is what makes a second call in the same period return early.
    UpdateHotelProfitTime(selectHotelId);
    DataCollectMgr::Instance().CollectResourceGet(inventory.ChapterGoldId(), gold, kReason, kReason);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::HotelProfit);
}

void HotelProfits::UpdateHotelProfitTime(int hotel) {
    // The period runs from the moment of collecting, so missed periods do not add up: with 4
    // hours, gold due at 10:00 but collected at 15:00 is next due at 19:00.
    const DateTime next = TimeUtils::GetCurrentTime().AddHours(RateOf(hotel).hours);
    DataUtils::SaveData(PlayerPrefsKey::HOTELPROFITTIME, hotel, TimeUtils::DateTimeToString(next));
}

void HotelProfits::FixedUpdate() {
    if (selectHotelId == 0) {
        return;
    }
    const float seconds = TimeUtils::GetDifferenceOfSeconds(
        TimeUtils::StringToDateTime(GetHotelNextProfitTime(selectHotelId)), TimeUtils::GetCurrentTime());
    profitTime.SetValue(seconds > 0 ? TimeUtils::ConvertTimeToHHMMSS(seconds)
                                    : std::to_string(RateOf(selectHotelId).gold));
}

std::optional<int> HotelProfits::PeriodHours(int hotel) const {
    const auto found = rates_.find(hotel);
    return found != rates_.end() ? std::optional(found->second.hours) : std::nullopt;
}

HotelProfits::Rate HotelProfits::RateOf(int hotel) const {
    const auto found = rates_.find(hotel);
    return found != rates_.end() ? found->second : Rate();
}

}  // namespace bellhop
