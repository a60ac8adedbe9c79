#include "platform/analytics/StatsCollect.h"

#include <algorithm>

#include "framework/core/GameStartConfigs.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/DataCollectKey.h"
#include "platform/analytics/StatsSource.h"
#include "platform/sdk/VurrSDK.h"

namespace bellhop {
namespace {

constexpr std::string_view kSuperProperties[] = {
    SuperProperty::Channel,     SuperProperty::PassLevel, SuperProperty::ChapterId, SuperProperty::StageId,
    SuperProperty::SpurStageId, SuperProperty::WinStreak, SuperProperty::Coin,      SuperProperty::Diamond,
    SuperProperty::Energy,      SuperProperty::Silver};

/// From the save, since the login is reported before the inventory has loaded. Energy is what the player holds: a
/// player who has never spent any has a full bar, which the save does not hold.
StatsProperties SavedBalances() {
    StatsProperties balances{{"current_coin", DataUtils::GetIntData(PlayerPrefsKey::GOLD, 0)},
                             {"current_diamond", DataUtils::GetIntData(PlayerPrefsKey::DIAMONDS, 0)}};
    if (auto energy = StatsSource::Get().SuperValue(SuperProperty::Energy)) {
        balances["current_ph"] = std::move(*energy);
    }
    return balances;
}

StatsProperties EquipmentEntry(int installationId, int level) {
    return {{"equipment_id", std::to_string(installationId)}, {"equipment_level", std::to_string(level)}};
}

}  // namespace

void StatsCollect::Init() {
    init_ = false;
    if (!AnalyticsSdk::Running()) {
        return;
    }
    const GameStartConfigs& settings = GameStartConfigs::Instance();
    AnalyticsSdk::Get().Start(settings.analyticsAppId, settings.analyticsUrl);
    if (!DataUtils::HasKey(PlayerPrefsKey::FirstActive)) {
        AnalyticsSdk::Get().TrackFirst(DataCollectKey::NewDevice, {{"device_id", VurrSDK::Instance().GetDeviceId()}});
        DataUtils::SaveData(PlayerPrefsKey::FirstActive, 0);
    }
    init_ = true;
}

void StatsCollect::Login(const std::string& accountId) {
    if (!init_) {
        return;
    }
    AnalyticsSdk::Get().Login(accountId);
    const bool first = !DataUtils::HasKey(PlayerPrefsKey::FirstLogin);
    if (first) {
        const DateTime since = TimeUtils::StringToDateTime(DataUtils::GetStringData(PlayerPrefsKey::FirstLoginTime));
        SetOnceUserProperties({{"uid", accountId}, {"first_login_time", since.ToString()}});
    }
    AddUserProperties({{"total_login_day", 1}});
    StatsProperties user = SavedBalances();
    user["last_login_time"] = TimeUtils::GetCurrentTime().ToString();
    SetUserProperties(user);
    CustomEvent(DataCollectKey::Login, {{"is_first", first}});
    if (first) {
        DataUtils::SaveData(PlayerPrefsKey::FirstLogin, 1);
    }
}

void StatsCollect::Logout() {
    if (init_) {
        SetUserProperties(SavedBalances());
    }
}

void StatsCollect::CustomEvent(std::string_view name, const StatsProperties& properties) {
    if (init_) {
        AnalyticsSdk::Get().Track(name, properties);
    }
}

void StatsCollect::SetUserProperties(const StatsProperties& properties) {
    if (init_) {
        AnalyticsSdk::Get().UserSet(properties);
    }
}

void StatsCollect::SetOnceUserProperties(const StatsProperties& properties) {
    if (init_) {
        AnalyticsSdk::Get().UserSetOnce(properties);
    }
}

void StatsCollect::AddUserProperties(const StatsProperties& properties) {
    if (init_) {
        AnalyticsSdk::Get().UserAdd(properties);
    }
}

void StatsCollect::InitSuperProperties() {
    if (!init_) {
        return;
    }
    for (const std::string_view name : kSuperProperties) {
        ReadSuperProperty(name);
    }
    InitEquipmentInfo();
}

void StatsCollect::UpdateSuperProperties(std::string_view name) {
    if (init_) {
        ReadSuperProperty(name);
        RegisterSuperProperties();
    }
}

void StatsCollect::InitEquipmentInfo() {
    if (!init_) {
        return;
    }
    equipment_.clear();
    for (const auto& [id, level] : StatsSource::Get().InstallationLevels()) {
        equipment_.push_back(EquipmentEntry(id, level));
    }
    RegisterSuperProperties();
}

void StatsCollect::UpdateEquipmentInfo(int installationId, int level) {
    if (!init_) {
        return;
    }
    const auto known = std::ranges::find(equipment_, std::to_string(installationId), [](const StatsProperties& entry) {
        return std::get<std::string>(entry.at("equipment_id").value);
    });
    (known != equipment_.end() ? *known : equipment_.emplace_back()) = EquipmentEntry(installationId, level);
    RegisterSuperProperties();
}

void StatsCollect::TimeEvent(std::string_view name) {
    if (AnalyticsSdk::Running()) {
        AnalyticsSdk::Get().TimeEvent(name);
    }
}

void StatsCollect::TrackTimeEvent(std::string_view name) {
    if (AnalyticsSdk::Running()) {
        AnalyticsSdk::Get().Track(name, {});
    }
}

void StatsCollect::ReadSuperProperty(std::string_view name) {
    if (auto value = StatsSource::Get().SuperValue(name)) {
        superProperties_[std::string(name)] = std::move(*value);
    }
}

void StatsCollect::RegisterSuperProperties() {
    superProperties_["equipment_info"] = equipment_;
    AnalyticsSdk::Get().SetSuperProperties(superProperties_);
}

}  // namespace bellhop
