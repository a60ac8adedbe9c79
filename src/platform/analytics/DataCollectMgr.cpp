/*
 * Filters the game's reports and passes them on to the collectors. Methods that look up items,
 * levels or products first check Reporting(), which also requires started analytics, so no lookup
 * is made for an event that would be dropped; the others check isAPP alone. Events built here go
 * out through CollectStats, which splits off the login. Videos are also reported to vurroCollect_,
 * while purchases go to GuiYinMgr and miniGameCollect_ instead of CollectStats.
 */
#include "platform/analytics/DataCollectMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/core/GameStartConfigs.h"
#include "framework/core/ZLogger.h"
#include "framework/save/PlayerBaseData.h"
#include "platform/analytics/GuiYinMgr.h"
#include "platform/analytics/StatsSource.h"
#include "shop/store/StoreConf.h"

namespace bellhop {

void DataCollectMgr::InitStats() {
    // Reporting() cannot be the test here, as the analytics start only with this call.
    if (isAPP) {
        statsCollect_.Init();
    }
}

void DataCollectMgr::InitStatsProperty() {
    if (isAPP) {
        statsCollect_.InitSuperProperties();
    }
}

void DataCollectMgr::UpdateSuperProperties(std::string_view name) {
    if (isAPP) {
        statsCollect_.UpdateSuperProperties(name);
    }
}

void DataCollectMgr::OnLogout() {
    if (isAPP) {
        statsCollect_.Logout();
    }
}

void DataCollectMgr::CollectStats(std::string_view eventName, const StatsProperties& properties) {
    if (!isAPP) {
        return;
    }
    // The login goes by role id and not as a custom event, so properties passed along with it are
    // not used.
    if (eventName == DataCollectKey::Login) {
        statsCollect_.Login(PlayerBaseData::Instance().RoleId());
    } else {
        statsCollect_.CustomEvent(eventName, properties);
    }
}

void DataCollectMgr::CollectResourceGet(const std::vector<int>& itemIds, const std::vector<int>& nums,
                                        std::string_view reason, std::string_view detail) {
    CollectResources(DataCollectKey::ResourceGet, itemIds, nums, reason, detail);
}

void DataCollectMgr::CollectResourceGet(int itemId, int num, std::string_view reason, std::string_view detail) {
    // The braces build lists of one element, so a single item takes the same path as several.
    CollectResources(DataCollectKey::ResourceGet, {itemId}, {num}, reason, detail);
}

void DataCollectMgr::CollectResourceCost(const std::vector<int>& itemIds, const std::vector<int>& nums,
                                         std::string_view reason, std::string_view detail) {
    CollectResources(DataCollectKey::ResourceCost, itemIds, nums, reason, detail);
}

void DataCollectMgr::CollectResourceCost(int itemId, int num, std::string_view reason, std::string_view detail) {
    CollectResources(DataCollectKey::ResourceCost, {itemId}, {num}, reason, detail);
}

void DataCollectMgr::CollectResources(std::string_view eventName, const std::vector<int>& itemIds,
                                      const std::vector<int>& nums, std::string_view reason, std::string_view detail) {
    if (!Reporting()) {
        return;
    }
    const StatsSource& source = StatsSource::Get();
    StatsValue::Records entries;
    // Pairs ids with amounts by index and stops at the shorter list: three ids with two amounts
    // give two records.
    for (std::size_t i = 0; i < std::min(itemIds.size(), nums.size()); ++i) {
        // change_num goes out as given: a cost passed as 50 is reported as 50, and only the event
        // name tells it from a gain.
        entries.push_back({{"item_id", std::to_string(itemIds[i])},
                           {"item_type", std::to_string(source.ItemType(itemIds[i]))},
                           {"change_num", nums[i]},
                           {"after_num", source.AmountHeld(itemIds[i])}});
    }
    CollectStats(eventName, {{"change_reason", reason}, {"change_detail", detail}, {"resource_info", entries}});
}

void DataCollectMgr::SetUserProperties(const StatsProperties& properties) {
    if (isAPP) {
        statsCollect_.SetUserProperties(properties);
    }
}

void DataCollectMgr::SetOnceUserProperties(const StatsProperties& properties) {
    if (isAPP) {
        statsCollect_.SetOnceUserProperties(properties);
    }
}

void DataCollectMgr::AddUserProperties(const StatsProperties& properties) {
    if (isAPP) {
        statsCollect_.AddUserProperties(properties);
    }
}

void DataCollectMgr::CollectWin(std::string_view status, std::string_view windowName) {
    if (!isAPP) {
        return;
    }
    // Opening and closing must build the same name, since it ties the start of the stopwatch to
    // its reading: a window called Shop uses stay_Shop for both.
    const std::string stay = fmt::format("stay_{}", windowName);
    // A status other than SelfClose counts as an opening.
    if (status == WinStatus::SelfClose) {
        statsCollect_.TrackTimeEvent(stay);
        CollectStats(DataCollectKey::LeavePage, {{"page_name", windowName}, {"#duration", 1}});
    } else {
        statsCollect_.TimeEvent(stay);
        CollectStats(DataCollectKey::EnterPage, {{"page_name", windowName}, {"open_way", status}});
    }
}

void DataCollectMgr::CollectWatchAd(std::string_view placement, std::string_view status) {
    // The platform takes its reports whether or not the analytics have started; the analytics drop theirs until then.
    if (!isAPP) {
        return;
    }
    // An empty placement is reported as the word null, so the property is never blank.
    const std::string name(placement.empty() ? "null" : placement);
    if (status == AdStatus::Click) {
        vurroCollect_.ReportVurroAdRewardClick(name);
        CollectStats(DataCollectKey::AdClick, {{"ad_placement_name", name}});
    } else if (status == AdStatus::Success) {
        vurroCollect_.ReportVurroAdSceneShow(name);
        CollectStats(DataCollectKey::AdShow, {{"ad_show", name}});
        // The event stands for one video, while this adds to a running total on the user: three
        // successes raise it by 3.
        AddUserProperties({{"total_ad_times", 1}});
    } else if (status == AdStatus::Close) {
        CollectStats(DataCollectKey::AdClose, {{"ad_close", name}});
    }
}

void DataCollectMgr::CollectSheBeiLv(int installationId, int level) {
    if (!Reporting()) {
        return;
    }
    const StatsSource& source = StatsSource::Get();
    // The dashboards have always had the level's id under "chapter_id" in this event.
    CollectStats(DataCollectKey::EquipmentLevelUp, {{"equipment_id", std::to_string(installationId)},
                                                    {"equipment_name", source.InstallationName(installationId)},
                                                    {"chapter_id", std::to_string(source.CurrentLevel().levelId)},
                                                    {"after_level", level}});
    statsCollect_.UpdateEquipmentInfo(installationId, level);
}

void DataCollectMgr::CollectPayData(int storeId, PayReport status, std::string_view /*orderId*/) {
    // An order that is not yet paid stops here without a table lookup, as does a purchase made
    // before the analytics have started. A paid one goes on only if its store id has a row.
    const StoreConf* product =
        Reporting() && status == PayReport::Paid ? StoreConfMgr::Instance().GetModel(storeId) : nullptr;
    if (!product) {
        return;
    }
    GuiYinMgr::Instance().CollectData(GuiYinAction::Purchase, product->price);
    // The purchase above is reported in each environment, the level payment only in release, with
    // the level id given both as a number and as text.
    if (GameStartConfigs::Instance().IsRelease()) {
        const int levelId = StatsSource::Get().CurrentLevel().levelId;
        miniGameCollect_.LevelPay(levelId, std::to_string(levelId), product->des, product->price);
    }
}

void DataCollectMgr::CollectErrData(std::string_view /*eventKey*/, std::string_view text) {
    // Depends on neither isAPP nor Reporting(), so a fault is logged in the editor even while the
    // analytics are off.
    if (GameStartConfigs::Instance().IsEditor()) {
        ZLogger::LogError(text);
    }
}

}  // namespace bellhop
