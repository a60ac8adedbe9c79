/*
 * Holds the rules for upgrading: levels, caps, prices, payment and recommendations.
 * `StartUpInstallation` checks and takes the payment, then `OnUpLvSucceed` either raises the level
 * at once through `ChangeLv` or saves an arrival time. `UpdateMinTimeExpress` later calls
 * `ChangeLv` for what is due. Levels and arrival times live in the save data under the
 * installation's id, while `upOverList` and the events tell the windows what has changed.
 */
#include "hub/upgrade/UpgradeCompontents.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/state/GlobCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/NotEnoughWin.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/task/TaskComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

// A missing or lower stored value counts as level 1. An id without a row is looked up under
// itself.
int UpgradeCompontents::GetHotelInstallationLevel(int id) const {
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    const int owner = row && row->belong > 0 ? row->belong : id;
    return std::max(DataUtils::GetIntDataWithParam(PlayerPrefsKey::UpgradeItemLevel, owner, 1), 1);
}

int UpgradeCompontents::GetInstallationMaxLv(const HotelInstallationConf& row) const {
    const bool raised = LevelCompontents::Instance().IsUnlockSpurLevel(HotelIds::HotelOf(row.id));
    // Level 1 costs nothing, so seven prices lead up to level 8.
    return raised ? static_cast<int>(row.upgradePrices.size()) + 1 : row.maxLv;
}

const UpgradeCompontents::Rows& UpgradeCompontents::GetUpgradeInstallationConf(int hotel) {
    // The table is read once for each hotel, and a hotel without upgradable rows is kept as an
    // empty list. References to these lists stay valid as hotels are added, because a `std::map`
    // does not move its entries. The lists point into the configuration's rows and do not own
    // them.
    const auto [entry, isNew] = upgradeConfs_.try_emplace(hotel);
    if (isNew) {
        for (const HotelInstallationConf& row :
             HotelConfigHepler::Instance().GetHotelInstallationConfByChapterId(hotel)) {
            if (IsUpgradable(row)) {
                entry->second.push_back(&row);
            }
        }
    }
    return entry->second;
}

bool UpgradeCompontents::IsUpgradable(const HotelInstallationConf& row) {
    // Diamond prices alone decide; a row that has only gold prices is left out.
    return !row.upgradeGem.empty();
}

int UpgradeCompontents::GetIndexByID(int hotel, int id) {
    const Rows& rows = GetUpgradeInstallationConf(hotel);
    const auto found = std::ranges::find(rows, id, &HotelInstallationConf::id);
    return found != rows.end() ? static_cast<int>(found - rows.begin()) : 0;
}

bool UpgradeCompontents::InstallationIsUnLock(int unlockLevel) const {
    return LevelCompontents::Instance().CurLevel() >= unlockLevel;
}

bool UpgradeCompontents::CheckeIsUnLock(int id) const {
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    return row && InstallationIsUnLock(row->unlock);
}

float UpgradeCompontents::GetWaitTime(int id) const {
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    const float costumeBonus = DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddWaitTime);
    // The costume bonus is a flat number of seconds on top of the level's time. An unknown id
    // gives 0, without the bonus.
    return row ? AtLevel(row->ordersWaitTime, GetHotelInstallationLevel(id)) + costumeBonus : 0;
}

UpgradePrice UpgradeCompontents::NextPrice(const HotelInstallationConf& row) const {
    const int level = GetHotelInstallationLevel(row.id);
    // Both prices are taken at the current level: at level 3 they are what the step to level 4
    // costs.
    return {.gold = AtLevel(row.upgradePrices, level), .diamonds = AtLevel(row.upgradeGem, level)};
}

bool UpgradeCompontents::CheckCanUpLv(const HotelInstallationConf& row) const {
    const ItemComponent& inventory = ItemComponent::Instance();
    const UpgradePrice price = NextPrice(row);
    return InstallationIsUnLock(row.unlock) && CanStart(row) && inventory.GotEnoug(price.diamonds) &&
           inventory.GoldEnough(price.gold);
}

bool UpgradeCompontents::HasSomeCouldUp() {
    return std::ranges::any_of(GetUpgradeInstallationConf(LevelCompontents::Instance().CurChapter()),
                               [this](const HotelInstallationConf* row) { return CheckCanUpLv(*row); });
}

// An installation has at most one delivery running, so its next level can't be bought until the
// last has arrived.
bool UpgradeCompontents::CanStart(const HotelInstallationConf& row) const {
    return GetHotelInstallationLevel(row.id) < GetInstallationMaxLv(row) && !IsDelivering(row.id);
}

// Nothing is taken until both balances have passed. Gold is checked first, so a player short of
// both is offered the gold exchange, which is given the diamond price as well.
void UpgradeCompontents::StartUpInstallation(const HotelInstallationConf* row) {
    if (!row || !CanStart(*row)) {
        return;
    }
    ItemComponent& inventory = ItemComponent::Instance();
    const UpgradePrice price = NextPrice(*row);
    if (!inventory.GoldEnough(price.gold)) {
        OfferGoldExchange(*row, price);
        return;
    }
    if (!inventory.GotEnoug(price.diamonds)) {
        OfferStore();
        return;
    }
    inventory.SubItem(ItemId::Gold, price.gold);
    inventory.SubItem(ItemId::Diamond, price.diamonds);
    OnUpLvSucceed(*row, price.gold);
    DataCollectMgr::Instance().CollectResourceCost({ItemId::Gold, ItemId::Diamond}, {price.gold, price.diamonds},
                                                   "升级界面", fmt::format("升级_{}", row->name));
}

void UpgradeCompontents::OfferStore() {
    WindowMgr::Instance().CloseWin(WinName::Upgrade);
    GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds, WinName::Upgrade);
}

void UpgradeCompontents::OfferGoldExchange(const HotelInstallationConf& row, UpgradePrice price) {
    // The exchange answers through callbacks that do not name the installation, so it is
    // remembered here.
    curUpConf_ = &row;
    WindowMgr::Instance().CloseWin(WinName::Upgrade);
    NotEnoughWin::Open(price.gold, price.diamonds, {this, &UpgradeCompontents::OnGoldExChanged},
                       {this, &UpgradeCompontents::OnGoldPaid});
}

void UpgradeCompontents::OnGoldPaid(int cost) {
    // Clearing the pointer as it is read makes a second call do nothing, so one payment starts one
    // delivery.
    if (const HotelInstallationConf* row = std::exchange(curUpConf_, nullptr)) {
        OnUpLvSucceed(*row, cost);
    }
}

// A level that arrived at once is waiting in `upOverList` and is shown now. Without an exchange,
// the upgrade window that `OfferGoldExchange` closed comes back.
void UpgradeCompontents::OnGoldExChanged(bool exchanged, int /*cost*/) {
    curUpConf_ = nullptr;
    if (exchanged) {
        CheckOpenExpressWin();
    } else {
        WindowMgr::Instance().OpenWin(WinName::Upgrade);
    }
}

// Expects the price to have been taken already. The task counts the gold when it is spent, not
// when the level arrives.
void UpgradeCompontents::OnUpLvSucceed(const HotelInstallationConf& row, int goldPrice) {
    TaskComponent::Instance().TaskComplate(TaskType::SpendOnUpgrades, LevelCompontents::Instance().CurChapter(),
                                           goldPrice);
    const ItemComponent& inventory = ItemComponent::Instance();
    const int seconds = DeliverySeconds(row);
    // With no wait in the table, or with the instant privilege, no arrival time is saved and
    // `OnUpGradeStart` is not sent; `ChangeLv` sends `OnUpGradeComplete` instead.
    if (seconds == 0 || inventory.GetItemNum(ItemId::InstantDelivery) > 0) {
        ChangeLv(row.id);
        UpdateMinTimeExpress();
        return;
    }
    const bool halved = inventory.GetItemNum(ItemId::FastDelivery) > 0;
    // Whole seconds are halved: 3600 becomes 1800, and 901 becomes 450.
    SetSecondsLeft(row.id, halved ? seconds / 2 : seconds);
    // The 0 is saved too. Otherwise the mark of this installation's previous delivery would
    // remain, and a fast-delivery privilege gained later would skip this one.
    DataUtils::SaveData(PlayerPrefsKey::UpGradeItemHalved, row.id, halved ? 1 : 0);
    UpdateMinTimeExpress();
    UpdateUpGradeRecormmend();
    // Sent last, so that listeners already find the arrival time and the new recommendation.
    EvtManager::Instance().DispatchEvent(EvtName::OnUpGradeStart, {row.id});
}

void UpgradeCompontents::ChangeLv(int id) {
    // The arrival time is cleared before the checks, so a delivery that can't raise the level
    // still ends instead of coming due again.
    DataUtils::SaveData(PlayerPrefsKey::UpGradeItemTime, id, "");
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    const int level = GetHotelInstallationLevel(id) + 1;
    if (!row || level > GetInstallationMaxLv(*row)) {
        return;
    }
    DataUtils::SaveData(PlayerPrefsKey::UpgradeItemLevel, id, level);
    GuideCompontent& guide = GuideCompontent::Instance();
    guide.AttachCondition(GuideCondition::OnInstanationUp, id);
    // While a guide runs, the level rises but is not queued for the arrivals window.
    if (!guide.Guideing()) {
        upOverList.push_back(row);
    }
    // The level and the queue must be up to date by now: the upgrade window's listener redraws
    // from the one and opens the arrivals window from the other.
    EvtManager::Instance().DispatchEvent(EvtName::OnUpGradeComplete, {id});
    DataCollectMgr::Instance().CollectSheBeiLv(id, level);
}

void UpgradeCompontents::UpdateUpGradeRecormmend() {
    const auto& steps = HotelConfigHepler::Instance().GetHotelRecommend(LevelCompontents::Instance().CurChapter());
    // The first step in table order that is still open wins. A step with `lv` 3 counts at level 2
    // and is passed over at level 3, while locked or delivering installations are skipped.
    const auto found = std::ranges::find_if(steps, [this](const InstallationRecommend& step) {
        return CheckeIsUnLock(step.id) && GetHotelInstallationLevel(step.id) < step.lv && !IsDelivering(step.id);
    });
    recommendId_ = found != steps.end() ? found->id : kNone;
}

// Unlike the search above, this takes the first step whatever its level, lock or delivery.
int UpgradeCompontents::GetUpGradeFirstRecormmend() const {
    const auto& steps = HotelConfigHepler::Instance().GetHotelRecommend(LevelCompontents::Instance().CurChapter());
    return steps.empty() ? kNone : steps.front().id;
}

}  // namespace bellhop
