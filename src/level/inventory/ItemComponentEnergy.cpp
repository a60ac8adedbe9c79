// Energy: its cap, its recovery by the wall clock, and the periods in which it is unlimited.

#include <algorithm>
#include <optional>

#include "framework/core/Counts.h"
#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "platform/analytics/DataCollectMgr.h"

namespace bellhop {
namespace {

constexpr int kEnergyFullText = 10601;

std::string EnergyFullText() {
    return StringConfMgr::GetLanguage(kEnergyFullText);
}

// Keeps the moment at which the next point is due, not the time of the last one; RecoverEnergy
// compares it directly with the clock.
void SaveNextEnergyTime(DateTime time) {
    DataUtils::SaveData(PlayerPrefsKey::ENERGYUPDATETIME, TimeUtils::DateTimeToString(time));
}

/// Whether the saved end of unlimited energy still lies ahead; it counts as running until its last second is over.
std::optional<bool> UnlimitedEnergyRunsNow() {
    const auto end = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::UNLIMITEDENERGYENDTIME));
    if (!end) {
        // An end that cannot be read is a third answer: UnlimitedEnergyMode takes it as false,
        // while CheckIsUnlimitedEnergyMode leaves the flag alone and announces nothing.
        return std::nullopt;
    }
    return *end - TimeUtils::GetCurrentTime() > -1;
}

}  // namespace

void ItemComponent::Init() {
    const std::vector<int>& config = GlobalConfMgr::Instance().GetEnergy();
    // Needs two entries, the cap and the minutes per point: 5 and 10 would mean a cap of 5 and 600
    // seconds a point. Bonuses to the cap come later, in InitData.
    maxEnergy_ = baseEnergyCap_ = config[0];
    secondsPerEnergy_ = config[1] * kSecondsPerMinute;
}

int ItemComponent::Energy() const {
    return DataUtils::GetIntData(PlayerPrefsKey::ENERGY, baseEnergyCap_);
}

void ItemComponent::OnActiveCurrencyMenu(bool active) {
    // A counter rather than a flag, so that closing one of two open menus does not stop the clock
    // for the other.
    activeCurrency_ += active ? 1 : -1;
}

bool ItemComponent::UnlimitedEnergyMode() const {
    return UnlimitedEnergyRunsNow().value_or(false);
}

void ItemComponent::CheckIsUnlimitedEnergyMode() {
    if (const std::optional<bool> runs = UnlimitedEnergyRunsNow()) {
        SetUnlimitedEnergyMode(*runs);
    }
}

void ItemComponent::FixedUpdate() {
    // Nothing is lost while no menu is shown, because RecoverEnergy works out the missed points
    // from the saved time.
    if (activeCurrency_ <= 0) {
        return;
    }
    if (unlimitedEnergyMode_) {
        CountUnlimitedEnergyDown();
    } else if (IsMaxEnergy()) {
        energyTime.SetValue(EnergyFullText());
    } else {
        RecoverEnergy();
    }
}

void ItemComponent::CountUnlimitedEnergyDown() {
    const auto end = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::UNLIMITEDENERGYENDTIME));
    const double seconds = end.value_or(DateTime()) - TimeUtils::GetCurrentTime();
    if (seconds < 0) {
        energyTime.SetValue(EnergyFullText());
        // Clearing the flag lets the next update go on to the full or recovering state.
        SetUnlimitedEnergyMode(false);
    } else {
        energyTime.SetValue(TimeUtils::ConvertTimeToMMSS(static_cast<float>(seconds)));
    }
}

void ItemComponent::RecoverEnergy() {
    const DateTime now = TimeUtils::GetCurrentTime();
    DateTime next = TimeUtils::StringToDateTime(DataUtils::GetStringData(PlayerPrefsKey::ENERGYUPDATETIME));
    if (next <= now) {
        // One point is due as soon as its time is reached, and one more for each full period
        // since. With 300 seconds a point and 650 seconds overdue, 2 full periods and 1 make 3
        // points. Limiting the periods to the missing energy before the cast keeps a very long
        // absence within the range of int; AddEnergy cuts off any point too many.
        const double periods = secondsPerEnergy_ > 0 ? (now - next) / secondsPerEnergy_ : 0;
        const int points =
            Counts::Add(static_cast<int>(std::min<double>(periods, Counts::Less(maxEnergy_, Energy()))), 1);
        AddMoney(ItemId::Energy, points);
        // AddEnergy has already cleared the saved time, and saving a new one here would undo that.
        if (IsMaxEnergy()) {
            energyTime.SetValue(EnergyFullText());
            return;
        }
        // Counted from the old due time and not from now, so a period that has begun is kept: 650
        // seconds overdue and 3 points of 300 leave 250 to wait.
        next = next.AddSeconds(static_cast<double>(points) * secondsPerEnergy_);
        SaveNextEnergyTime(next);
    }
    energyTime.SetValue(TimeUtils::ConvertTimeToMMSS(static_cast<float>(next - now)));
}

void ItemComponent::SetEnergy(int energy) {
    DataUtils::SaveData(PlayerPrefsKey::ENERGY, energy);
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::Energy);
}

void ItemComponent::AddEnergy(int num) {
    SetEnergy(std::min(Counts::Add(Energy(), num), maxEnergy_));
    // At the cap no point is due, so the saved time goes; SubEnergy sets a new one when energy
    // leaves the cap.
    if (IsMaxEnergy()) {
        DataUtils::SaveData(PlayerPrefsKey::ENERGYUPDATETIME, "");
    }
}

void ItemComponent::SubEnergy(int num) {
    // Tested before the energy drops. The wait starts only on leaving the cap; restarting it at
    // each spending would push the next point further away.
    if (Energy() == maxEnergy_) {
        SaveNextEnergyTime(TimeUtils::GetCurrentTime().AddSeconds(secondsPerEnergy_));
    }
    SetEnergy(Counts::Less(Energy(), num));
}

void ItemComponent::LowerEnergyCap(int num) {
    // The cap never falls below the base, and energy above the new cap is taken off. With a base
    // of 5, a cap of 10 and 9 energy, lowering by 3 gives a cap of 7 and takes 2.
    maxEnergy_ = std::max(Counts::Less(maxEnergy_, num), baseEnergyCap_);
    SubMoney(ItemId::Energy, std::max(Counts::Less(Energy(), maxEnergy_), 0));
}

void ItemComponent::ExtendUnlimitedEnergy(int minutes) {
    const std::string end = DataUtils::GetStringData(PlayerPrefsKey::UNLIMITEDENERGYENDTIME);
    DataUtils::SaveData(PlayerPrefsKey::UNLIMITEDENERGYENDTIME, ExtendedEnd(end, minutes));
    SetUnlimitedEnergyMode(true);
    // Asks for a whole cap's worth, which AddEnergy cuts to what is missing, so the player has
    // full energy when the period ends unless something else takes it.
    AddMoney(ItemId::Energy, maxEnergy_);
}

void ItemComponent::SetUnlimitedEnergyMode(bool on) {
    // Sets only the flag for the menus; the saved end, which decides whether spending is free, is
    // not touched.
    unlimitedEnergyMode_ = on;
    EvtManager::Instance().DispatchEvent(EvtName::OnUnlimitedEnergyMode, {on});
}

}  // namespace bellhop
