// Deliveries: their arrival times, the ways to shorten them, and showing the ones that have arrived.

#include <fmt/format.h>

#include <algorithm>

#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelInstallationConf.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Delivering at once is priced by each started stretch of this many seconds.
constexpr int kSecondsPerPriceStep = 600;

double SecondsUntil(std::string_view time) {
    return TimeUtils::StringToDateTime(time) - TimeUtils::GetCurrentTime();
}

}  // namespace

std::string UpgradeCompontents::GetArrivalTime(int id) const {
    return DataUtils::GetStringData(PlayerPrefsKey::UpGradeItemTime, id);
}

double UpgradeCompontents::SecondsLeft(int id) const {
    return SecondsUntil(GetArrivalTime(id));
}

void UpgradeCompontents::SetSecondsLeft(int id, double seconds) {
    const DateTime arrival = TimeUtils::GetCurrentTime().AddSeconds(seconds);
    DataUtils::SaveData(PlayerPrefsKey::UpGradeItemTime, id, TimeUtils::DateTimeToString(arrival));
}

int UpgradeCompontents::DeliverySeconds(const HotelInstallationConf& row) const {
    return AtLevel(row.upgradeDuration, GetHotelInstallationLevel(row.id));
}

void UpgradeCompontents::UpdateMinTimeExpress() {
    minTimeExpressId_ = kNone;
    for (const HotelInstallationConf* row : GetUpgradeInstallationConf(LevelCompontents::Instance().CurChapter())) {
        if (!IsDelivering(row->id)) {
            continue;
        }
        const double seconds = SecondsLeft(row->id);
        if (minTimeExpressId_ == kNone || seconds < SecondsUntil(latestUpTime_)) {
            minTimeExpressId_ = row->id;
            latestUpTime_ = GetArrivalTime(row->id);
        }
        // It stays the first arrival, so that the hub's countdown runs out and shows it.
        if (seconds <= 0) {
            ChangeLv(row->id);
        }
    }
}

float UpgradeCompontents::GetMiniOverTime() const {
    return static_cast<float>(SecondsUntil(latestUpTime_));
}

int UpgradeCompontents::GetAccelerateUpCost(const HotelInstallationConf& row) const {
    const auto seconds = static_cast<std::int64_t>(std::max(SecondsLeft(row.id), 0.0));
    const auto steps = static_cast<int>((seconds + kSecondsPerPriceStep - 1) / kSecondsPerPriceStep);
    return steps * GlobalConfMgr::Instance().GetSpeedUpCost();
}

void UpgradeCompontents::AccelerateUp(const HotelInstallationConf& row) {
    const int cost = GetAccelerateUpCost(row);
    if (cost <= 0) {
        return;
    }
    if (!ItemComponent::Instance().GotEnoug(cost)) {
        OfferStore();
        return;
    }
    ItemComponent::Instance().SubItem(ItemId::Diamond, cost);
    ChangeLv(row.id);
    UpdateMinTimeExpress();
    DataCollectMgr::Instance().CollectResourceCost(ItemId::Diamond, cost, "立即到货",
                                                   fmt::format("立即到货_{}", row.name));
}

void UpgradeCompontents::ShortenExpressTime(int id) {
    if (!IsDelivering(id)) {
        return;
    }
    if (VideoWouldDeliver(id)) {
        ChangeLv(id);
    } else {
        SetSecondsLeft(id, SecondsLeft(id) / 2);
    }
    UpdateMinTimeExpress();
}

bool UpgradeCompontents::VideoWouldDeliver(int id) const {
    return SecondsLeft(id) <= GlobalConfMgr::Instance().GetExpressShortenTime() * kSecondsPerMinute;
}

void UpgradeCompontents::UpdateAllUpLvTime(bool fastWasOwned) {
    for (const auto& [hotel, rows] : upgradeConfs_) {
        for (const HotelInstallationConf* row : rows) {
            if (IsDelivering(row->id)) {
                ApplyPrivileges(*row, fastWasOwned);
            }
        }
    }
    // The hub's countdown follows the new times.
    UpdateMinTimeExpress();
}

void UpgradeCompontents::ApplyPrivileges(const HotelInstallationConf& row, bool fastWasOwned) {
    const ItemComponent& inventory = ItemComponent::Instance();
    if (inventory.GetItemNum(ItemId::InstantDelivery) > 0) {
        ChangeLv(row.id);
        return;
    }
    // A delivery is halved once: a later grant, or the same privilege again in a later season, leaves it as it is.
    // A delivery of an older save has no mark, and has had its halving if the privilege was held before.
    const bool halved = fastWasOwned || DataUtils::GetIntDataWithParam(PlayerPrefsKey::UpGradeItemHalved, row.id) > 0;
    if (halved || inventory.GetItemNum(ItemId::FastDelivery) <= 0) {
        return;
    }
    const double seconds = SecondsLeft(row.id) - DeliverySeconds(row) / 2.0;
    if (seconds <= 0) {
        ChangeLv(row.id);
        return;
    }
    SetSecondsLeft(row.id, seconds);
    DataUtils::SaveData(PlayerPrefsKey::UpGradeItemHalved, row.id, 1);
}

void UpgradeCompontents::CheckOpenExpressWin() {
    if (!upOverList.empty()) {
        WindowMgr::Instance().CloseWin(WinName::Upgrade);
        WindowMgr::Instance().OpenWin(WinName::Express);
    }
}

void UpgradeCompontents::OpenExpressWinFormMain() {
    WindowMgr& windows = WindowMgr::Instance();
    const bool inHub = windows.HasShow(WinName::Main) || windows.HasShow(WinName::SpurLevel);
    // Deliveries that a privilege has brought wait in the list with no countdown to lead to them.
    if ((minTimeExpressId_ == kNone && upOverList.empty()) || !inHub || windows.PopPanelHasChildShow() ||
        GuideCompontent::Instance().Guideing() || LevelMgr::Instance().IsAutoOpening()) {
        return;
    }
    UpdateMinTimeExpress();
    CheckOpenExpressWin();
}

}  // namespace bellhop
