/*
 * Keeps a wardrobe for each of the two roles that can be dressed: the rows to choose from, the
 * costume worn and the one previewed. InitData fills them from the table and the save, and has to
 * run before the rest is of use. Selecting changes just the preview, and UpdateDressId is what
 * wears a costume, saves it and tells the game. Owning one is a matter of the inventory, where Buy
 * puts it. The attribute methods turn the worn costumes into bonuses.
 */
#include "liveops/dressed/DressedCompontents.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "hub/state/GlobCompontents.h"
#include "level/entity/EntityMgr.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Character.h"
#include "level/windows/NotEnoughWin.h"
#include "liveops/dressed/DressedConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/popups/UIUtils.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace Text {
constexpr int CostumeChanged = 10668;
}  // namespace Text

namespace {

constexpr std::string_view kCostumeReason = "服装获取";

std::string CostumeDetail(const DressedConf& row) {
    return fmt::format("{}_{}", kCostumeReason, row.key());
}

// Any role but the waiter gets the receptionist's key, so no third role may be passed in.
const DataKey& WornKey(ActorType role) {
    return role == ActorType::Waiter ? PlayerPrefsKey::WaiterDressed : PlayerPrefsKey::ReceptionistDressed;
}

// The experiment flag decides which side of the offset is in the list, judged by the row's id,
// while the save and the inventory use its key.
bool InThisVariant(const DressedConf& row) {
    return GameStartConfigs::Instance().wxapp_expt_test ? row.id >= DressedConf::kVariantOffset
                                                        : row.id <= DressedConf::kVariantOffset;
}

}  // namespace

void DressedCompontents::InitData() {
    // The setting must hold at least two ids, the waiter's first.
    const std::vector<int>& defaults = GlobalConfMgr::Instance().GetInitialDress();
    LoadWardrobe(ActorType::Waiter, defaults[0]);
    LoadWardrobe(ActorType::Receptionist, defaults[1]);
}

void DressedCompontents::LoadWardrobe(ActorType role, int defaultId) {
    // Emptying the wardrobe first keeps a second InitData from listing the rows twice.
    Wardrobe& wardrobe = Of(role) = {};
    const int wornId = DataUtils::GetIntData(WornKey(role), defaultId);
    for (const DressedConf& row : DressedConfMgr::Instance().GetAllModel()) {
        if (row.Role() != role || !InThisVariant(row)) {
            continue;
        }
        // Only pointers are kept, so the table's rows must stay where they are for as long as the
        // wardrobes are used. With keys 11, 12 and 13 and a saved 12, worn starts as 11 and moves
        // to 12; with a saved 99 it stays 11. It remains null if the role has no rows.
        wardrobe.rows.push_back(&row);
        // The first row stands in for a saved id that names none.
        if (!wardrobe.worn || row.key() == wornId) {
            wardrobe.worn = &row;
        }
    }
    wardrobe.selected = wardrobe.worn;
}

const DressedConf* DressedCompontents::Worn(ActorType role) const {
    // Only these two roles have a wardrobe, so the others are answered before Of is asked.
    return role == ActorType::Waiter || role == ActorType::Receptionist ? Of(role).worn : nullptr;
}

int DressedCompontents::WornId(ActorType role) const {
    const DressedConf* row = Worn(role);
    return row ? row->key() : 0;
}

// A free costume counts as owned without being in the inventory; any other needs at least one item
// under its key. An unknown id is locked.
bool DressedCompontents::IsUnLock(int id) const {
    const DressedConf* row = DressedConfMgr::Instance().GetModel(id);
    return row &&
           (row->unlockMethod == DressedUnLockPath::Free || ItemComponent::Instance().GetItemNum(row->key()) > 0);
}

// Ownership is not checked here. The caller sees to it, as the preview does by showing its save
// button only for owned costumes.
void DressedCompontents::UpdateDressId(int id) {
    const DressedConf* row = DressedConfMgr::Instance().GetModel(id);
    if (!row || row == Worn(row->Role())) {
        return;
    }
    const ActorType role = row->Role();
    // Worn is changed before the event goes out, so listeners that ask for the costume get the new
    // one.
    Of(role).worn = row;
    DataCollectMgr::Instance().CollectStats(DataCollectKey::DressChange,
                                            {{"waiter_type", role == ActorType::Waiter ? "waiter" : "receptionist"},
                                             {"dress_type", std::to_string(row->key())}});
    DataUtils::SaveData(WornKey(role), row->key());
    // The role may have no character at the moment; the save and the event still take place.
    if (Character* wearer = EntityMgr::Instance().GetCharacter(role)) {
        wearer->ReLoadSpine(row->skeletonData);
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnDressChanged, {row->key()});
    UIUtils::ShowPopAlert(Text::CostumeChanged);
}

// Gold is tested before diamonds, and nothing is taken until both suffice. For a price of 500 gold
// and 20 diamonds, a player with 600 and 10 is sent to the store, while one with 400 gold gets the
// exchange, whatever the diamonds. Both callbacks refer to the row, which must outlive the
// exchange window.
void DressedCompontents::Buy(const DressedConf& row) {
    ItemComponent& inventory = ItemComponent::Instance();
    const int gold = row.PriceIn(ItemId::Gold);
    const int diamonds = row.PriceIn(ItemId::Diamond);
    if (!inventory.GoldEnough(gold)) {
        // The exchange takes the whole price itself, and the costume is handed over in the same step; it is shown
        // once the exchange has hidden.
        const Callback<int> paid{this, [&row](int) { Sell(row); }};
        const Callback<bool, int> answer{this, [&row](bool exchanged, int) {
                                             if (exchanged) {
                                                 ShowSold(row);
                                             }
                                         }};
        NotEnoughWin::Open(gold, diamonds, answer, paid);
        return;
    }
    if (!inventory.GotEnoug(diamonds)) {
        GlobCompontents::Instance().OpenStoreWin(StorePath::ShortOfDiamonds);
        return;
    }
    for (std::size_t i = 0; i < row.priceItems.size(); ++i) {
        inventory.SubItem(row.priceItems[i], row.priceNums[i]);
    }
    Sell(row);
    ShowSold(row);
}

// However it was paid, the costume's price is reported as its cost.
void DressedCompontents::Sell(const DressedConf& row) {
    // This item is what makes IsUnLock true from now on. The costume is not put on by the
    // purchase.
    ItemComponent::Instance().AddItemNum(row.key(), 1);
    DataCollectMgr& analytics = DataCollectMgr::Instance();
    analytics.CollectResourceGet(row.key(), 1, kCostumeReason, CostumeDetail(row));
    analytics.CollectResourceCost(row.priceItems, row.priceNums, kCostumeReason, CostumeDetail(row));
}

void DressedCompontents::ShowSold(const DressedConf& row) {
    DisplayItemWin::Open({row.key()}, {1});
}

// Only the first entry of the kind counts. An empty targetmap means every chapter; otherwise the
// current chapter must be in it, or the bonus is 0.
float DressedCompontents::GetAttribute(FightAttribute tp, const std::vector<CostumeBonus>& attribute,
                                       const std::vector<int>& targetmap) {
    const auto bonus = std::ranges::find(attribute, tp, &CostumeBonus::kind);
    if (bonus == attribute.end()) {
        return 0;
    }
    const bool applies =
        targetmap.empty() || std::ranges::count(targetmap, LevelCompontents::Instance().CurChapter()) > 0;
    return applies ? bonus->value : 0;
}

float DressedCompontents::GetDressedAttribute(FightAttribute tp, int dressid) const {
    const auto own = [tp](const DressedConf* row) {
        return row ? GetAttribute(tp, row->attribute, row->targetmap) : 0;
    };
    // A given id is valued by itself, without a suit bonus, while 0 stands for what both roles
    // wear.
    if (dressid != 0) {
        return own(DressedConfMgr::Instance().GetModel(dressid));
    }
    const DressedConf* waiter = waiter_.worn;
    const DressedConf* receptionist = receptionist_.worn;
    // The suit's bonus comes on top once, from the waiter's row and under its targetmap. With 0.05
    // from each costume and 0.1 for the suit the sum is 0.2, and with different suits 0.1.
    const bool sameSuit = waiter && receptionist && waiter->suit == receptionist->suit;
    return own(waiter) + own(receptionist) +
           (sameSuit ? GetAttribute(tp, waiter->suitattribute, waiter->targetmap) : 0);
}

int DressedCompontents::ResultGoldBonus(int levelGold) const {
    // Fractions of a coin are dropped: a bonus of 0.25 on 101 gold gives 25.
    return static_cast<int>(
        std::floor(GetDressedAttribute(FightAttribute::AddResultGold) * static_cast<float>(levelGold)));
}

void DressedCompontents::SelectRole(ActorType role) {
    selectOccupation_ = role;
    // Turning to a role drops its unsaved preview and starts again from what it wears; the other
    // role's preview stays.
    Of(role).selected = Of(role).worn;
}

void DressedCompontents::Select(const DressedConf& row) {
    // The row's own role decides the wardrobe, not the role chosen last.
    Of(row.Role()).selected = &row;
}

const DressedConf* DressedCompontents::GetDressedConfByIndex(int index) const {
    // The index counts within the chosen role's rows, so the same index names another costume
    // after SelectRole.
    return index >= 0 && index < DressedCount() ? Of(selectOccupation_).rows[index] : nullptr;
}

}  // namespace bellhop
