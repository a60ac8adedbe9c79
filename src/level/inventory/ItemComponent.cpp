/*
 * Grants, spends and reads back what the player owns. AddItemNum and SubItem look up the item's
 * row, whose type picks the rule: currencies go through AddMoney and SubMoney, while other items
 * end in a saved count or a saved end time. Balances are not cached; Gold, Got and GetItemNum read
 * the save on each call. The energy cap is held in memory, and Init has to run before InitData,
 * which builds the cap on the base value that Init reads.
 */
#include "level/inventory/ItemComponent.h"

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/ItemConf.h"
#include "level/inventory/ItemId.h"
#include "liveops/task/TaskComponent.h"
#include "platform/analytics/DataCollectMgr.h"

namespace bellhop {
namespace {

// An unknown id is logged and answered with null; both callers then return before they change or
// announce anything.
const ItemConf* RequireItem(int id) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
    if (!item) {
        ZLogger::LogError("item {} cannot be granted or spent: the table \"item\" has no such row", id);
    }
    return item;
}

}  // namespace

void ItemComponent::InitData() {
    // Starts from the base again, so that a repeated call does not count the items twice. A base
    // of 5 and two capacity items give a cap of 7.
    maxEnergy_ = baseEnergyCap_;
    for (const ItemConf& item : ItemConfMgr::Instance().GetAllModel()) {
        if (item.type == ItemType::EnergyCapacity) {
            maxEnergy_ = Counts::Add(maxEnergy_, GetItemNum(item.id));
        }
    }
    // The cloud record may have brought other balances.
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::Diamond);
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::Energy);
}

void ItemComponent::AddItemNum(int id, int num) {
    const ItemConf* item = RequireItem(id);
    if (!item) {
        return;
    }
    switch (item->type) {
        case ItemType::UnlimitedEnergy:
            ExtendUnlimitedEnergy(num);
            break;
        case ItemType::Currency:
            AddMoney(id, num);
            break;
        case ItemType::Costume:
            // Saved before the event goes out, so a listener that asks for the count gets the new
            // one.
            SetCount(id, Counts::Add(GetItemNum(id), num));
            EvtManager::Instance().DispatchEvent(EvtName::OnDressChanged, {id});
            break;
        case ItemType::Pieces:
            AddPieces(*item, num);
            break;
        case ItemType::TimedBooster:
            ExtendFreePeriod(id, num);
            break;
        case ItemType::EnergyCapacity:
            // The cap rises first because AddEnergy cuts off at it. With a full 5 of 5, a grant of
            // 3 gives 8 of 8; in the other order the energy would stay at 5. The count is saved
            // too, since InitData rebuilds the cap from it.
            maxEnergy_ = Counts::Add(maxEnergy_, num);
            AddMoney(ItemId::Energy, num);
            SetCount(id, Counts::Add(GetItemNum(id), num));
            break;
        case ItemType::UpgradePrivilege: {
            // Has to be read before SetCount, which may be granting this very item; afterwards the
            // old state could not be told.
            const bool fastWasOwned = GetItemNum(ItemId::FastDelivery) > 0;
            SetCount(id, Counts::Add(GetItemNum(id), num));
            UpgradeCompontents::Instance().UpdateAllUpLvTime(fastWasOwned);
            break;
        }
        default:
            SetCount(id, Counts::Add(GetItemNum(id), num));
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnItemNumChanged, {id});
}

void ItemComponent::AddItems(std::span<const int> ids, std::span<const int> nums) {
    // Stops at the shorter list, so an id without an amount, or an amount without an id, is
    // ignored.
    for (std::size_t i = 0; i < std::min(ids.size(), nums.size()); ++i) {
        AddItemNum(ids[i], nums[i]);
    }
}

void ItemComponent::SubItem(int id, int num) {
    const ItemConf* item = RequireItem(id);
    if (!item) {
        return;
    }
    if (item->type == ItemType::Currency) {
        SubMoney(id, num);
    } else if (item->type == ItemType::EnergyCapacity) {
        // A count stops at zero: 2 held and 5 spent leave 0.
        SetCount(id, std::max(Counts::Less(GetItemNum(id), num), 0));
        LowerEnergyCap(num);
    } else {
        SetCount(id, std::max(Counts::Less(GetItemNum(id), num), 0));
        TaskComponent::Instance().TaskComplate(TaskType::UseItem, id, num);
        TaskComponent::Instance().TaskComplate(TaskType::UseAnyItem, 1, num);
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnItemNumChanged, {id});
}

int ItemComponent::GetItemNum(int id) const {
    // A save without a ticket count starts with the full daily number; other items start at none.
    const int initial = id == ItemId::SpurTicket ? GlobalConfMgr::Instance().MaxSpurTicket() : 0;
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::CommonItem, id, initial);
}

int ItemComponent::AmountHeld(int id) const {
    switch (id) {
        case ItemId::Gold:
            return Gold();
        case ItemId::Diamond:
            return Got();
        case ItemId::Energy:
            return Energy();
        default:
            return GetItemNum(id);
    }
}

int ItemComponent::ChapterGoldId() const {
    return HotelConfigHepler::Instance().CurHotel().goldid;
}

std::string ItemComponent::GoldIcon() const {
    const ItemConf* gold = ItemConfMgr::Instance().GetModel(ItemId::Gold);
    return gold ? gold->icon : std::string();
}

int ItemComponent::Gold() const {
    const int goldId = ChapterGoldId();
    // The general gold has a save key of its own, while another hotel's gold is counted like an
    // ordinary item.
    return goldId == ItemId::Gold ? DataUtils::GetIntData(PlayerPrefsKey::GOLD, 0) : GetItemNum(goldId);
}

int ItemComponent::Got() const {
    return DataUtils::GetIntData(PlayerPrefsKey::DIAMONDS, 0);
}

bool ItemComponent::GoldOrGotEngouh(int id, int num) const {
    return (id == ItemId::Gold || id == ItemId::Diamond) && AmountHeld(id) >= num;
}

int ItemComponent::FreeSecondsLeft(int timedItemId) const {
    const DateTime end =
        TimeUtils::StringToDateTime(DataUtils::GetStringData(PlayerPrefsKey::LEVELITEMUSETIME, timedItemId));
    // The cast drops fractions, so 90.7 seconds read as 90, and an end that has passed gives 0
    // rather than a negative number.
    return std::max(static_cast<int>(TimeUtils::GetDifferenceOfSeconds(end, TimeUtils::GetCurrentTime())), 0);
}

int ItemComponent::SpurLevelTiket() const {
    return GetItemNum(ItemId::SpurTicket);
}

void ItemComponent::UpdateSpurLevelTickets() {
    const auto lastTopUp = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::SpurLevelTicketTime));
    // A missing or unreadable date counts as "not today" and leads to a top-up.
    if (lastTopUp && TimeUtils::IsToday(*lastTopUp)) {
        return;
    }
    // Only a shortfall is filled: with a maximum of 5, 3 tickets gain 2, while 7 are left as they
    // are.
    if (const int missing = GlobalConfMgr::Instance().MaxSpurTicket() - SpurLevelTiket(); missing > 0) {
        AddItemNum(ItemId::SpurTicket, missing);
    }
    // Saved even if nothing was missing; otherwise tickets spent later today would be refilled the
    // same day.
    DataUtils::SaveData(PlayerPrefsKey::SpurLevelTicketTime, TimeUtils::GetCurTimeForString());
}

void ItemComponent::SetCount(int id, int count) {
    DataUtils::SaveData(PlayerPrefsKey::CommonItem, id, count);
}

void ItemComponent::SetGold(int gold) {
    // Has to choose the same place as Gold(), or a change would be written where the balance is
    // not read.
    if (const int goldId = ChapterGoldId(); goldId == ItemId::Gold) {
        DataUtils::SaveData(PlayerPrefsKey::GOLD, gold);
        DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::Coin);
    } else {
        SetCount(goldId, gold);
        DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::Silver);
    }
}

void ItemComponent::SetGot(int diamonds) {
    DataUtils::SaveData(PlayerPrefsKey::DIAMONDS, diamonds);
    DataCollectMgr::Instance().UpdateSuperProperties(SuperProperty::Diamond);
}

void ItemComponent::AddMoney(int id, int num) {
    // A zero amount changes no balance, so neither a task nor the currency event hears of it.
    if (num == 0) {
        return;
    }
    if (id == ItemId::Gold) {
        SetGold(Counts::Add(Gold(), num));
    } else if (id == ItemId::Diamond) {
        SetGot(Counts::Add(Got(), num));
        TaskComponent::Instance().TaskComplate(TaskType::GainCurrency, ItemId::Diamond, num);
    } else if (id == ItemId::Energy) {
        AddEnergy(num);
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnCurrencyUpdate);
}

void ItemComponent::SubMoney(int id, int num) {
    // Energy costs nothing while it is unlimited. This asks the saved end and not the menus' flag,
    // which can be out of date when no menu is shown.
    if (num == 0 || (id == ItemId::Energy && UnlimitedEnergyMode())) {
        return;
    }
    if (id == ItemId::Gold) {
        SetGold(Counts::Less(Gold(), num));
        TaskComponent::Instance().TaskComplate(TaskType::SpendGold, 1, num);
    } else if (id == ItemId::Diamond) {
        SetGot(Counts::Less(Got(), num));
    } else if (id == ItemId::Energy) {
        SubEnergy(num);
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnCurrencyUpdate);
}

void ItemComponent::AddPieces(const ItemConf& pieces, int num) {
    int count = Counts::Add(GetItemNum(pieces.id), num);
    // Complete sets are exchanged at once and the rest is kept. For id 3102, 23 pieces at 10 each
    // grant 2 of item 2 and leave 3. The whole item goes through AddItemNum, so it follows its own
    // type's rule and gets its own event. A row whose id gives 0 per whole is just counted, which
    // also avoids a division by zero.
    if (const int perWhole = pieces.PiecesPerWhole(); perWhole > 0 && count >= perWhole) {
        AddItemNum(pieces.WholeId(), count / perWhole);
        count %= perWhole;
    }
    SetCount(pieces.id, count);
}

void ItemComponent::ExtendFreePeriod(int id, int minutes) {
    const std::string end = DataUtils::GetStringData(PlayerPrefsKey::LEVELITEMUSETIME, id);
    DataUtils::SaveData(PlayerPrefsKey::LEVELITEMUSETIME, id, ExtendedEnd(end, minutes));
}

std::string ItemComponent::ExtendedEnd(std::string_view savedEnd, int minutes) {
    // The later of the two times is extended. At 12:00, 30 minutes added to an end of 12:10 give
    // 12:40, while an end of 11:00 gives 12:30.
    const DateTime from = std::max(TimeUtils::StringToDateTime(savedEnd), TimeUtils::GetCurrentTime());
    return TimeUtils::DateTimeToString(from.AddMinutes(minutes));
}

}  // namespace bellhop
