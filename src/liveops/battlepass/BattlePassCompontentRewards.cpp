// What a season gives and what it sells.
#include <fmt/format.h>

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/events/Args.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/BattlePassConf.h"
#include "liveops/battlepass/PassLevelPack.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/packs/GiftPackConf.h"
#include "shop/store/StoreConf.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/reddot/RedPointCompontents.h"

namespace bellhop {
namespace {

/// Adds the items of `pack` to `total`, which keeps them in the order of their first appearance.
void AddToTotal(GiftPackConf& total, const GiftPackConf& pack) {
    // `itemid` and `num` run in parallel, so both grow together. A total of 2 of item 7, joined by
    // a pack with 3 of item 7 and 1 of item 9, becomes 5 and 1.
    for (std::size_t i = 0; i < pack.itemid.size(); ++i) {
        const auto known = std::ranges::find(total.itemid, pack.itemid[i]);
        if (known == total.itemid.end()) {
            total.itemid.push_back(pack.itemid[i]);
            total.num.push_back(pack.num[i]);
        } else {
            int& num = total.num[known - total.itemid.begin()];
            num = Counts::Add(num, pack.num[i]);
        }
    }
}

}  // namespace

int BattlePassCompontent::FreeLevelCount() const {
    return curConf_ ? static_cast<int>(curConf_->freegift.size()) : 0;
}

// The last entry of the gold row is the chest: 31 entries make it level 30. Without a season, or
// with an empty row, the result is -1.
int BattlePassCompontent::ChestLevel() const {
    return curConf_ ? static_cast<int>(curConf_->goldgift.size()) - 1 : -1;
}

const GiftPackConf* BattlePassCompontent::GetGiftByIndex(int index, PassTrack track) const {
    if (!curConf_) {
        return nullptr;
    }
    const bool gold = track == PassTrack::Gold;
    const std::vector<std::string>& packs = gold ? curConf_->goldgift : curConf_->freegift;
    // Gold levels past the chest share its pack: with the chest at 30, level 40 also gives entry
    // 30. Free levels past their row have no pack, and the -1 of an empty gold row fails the range
    // check below.
    const int entry = gold ? std::min(index, ChestLevel()) : index;
    return entry >= 0 && entry < std::ssize(packs) ? GiftPackConfMgr::Instance().GetModel(packs[entry]) : nullptr;
}

bool BattlePassCompontent::IsReceived(int lv, PassTrack track) const {
    if (lv > curLv_) {
        return false;
    }
    return track == PassTrack::Gold ? hasBuy_ && goldRecevedLv_.IsClaimed(lv) : freeRecevedLv_.IsClaimed(lv);
}

// The base of all counts and of ReceiveAll. Gold levels don't count as waiting until the track is
// bought.
std::vector<int> BattlePassCompontent::WaitingLevels(PassTrack track) const {
    if (!curConf_ || (track == PassTrack::Gold && !hasBuy_)) {
        return {};
    }
    std::vector<int> levels = (track == PassTrack::Gold ? goldRecevedLv_ : freeRecevedLv_).Waiting();
    // List and level are saved separately, so an entry above the level reached is left out.
    std::erase_if(levels, [this](int lv) { return lv > curLv_; });
    return levels;
}

int BattlePassCompontent::HasHowManyRewards() const {
    return static_cast<int>(WaitingLevels(PassTrack::Free).size() + WaitingLevels(PassTrack::Gold).size());
}

// Unlike WaitingLevels, it doesn't ask whether the track is bought, so chests earned before the
// purchase are counted too.
int BattlePassCompontent::GetGoldGetNum() const {
    return static_cast<int>(goldRecevedLv_.Waiting(ChestLevel()).size());
}

std::vector<int> BattlePassCompontent::LoadGreenGiftList() const {
    std::vector<int> featured;
    for (int lv = 0; lv <= ChestLevel(); ++lv) {
        const GiftPackConf* pack = GetGiftByIndex(lv, PassTrack::Gold);
        if (pack && !pack->IsPlainItem()) {
            featured.push_back(lv);
        }
    }
    if (!featured.empty()) {
        // Levels were added in ascending order, so this drops the highest one found, which is the
        // chest's if its pack qualified.
        featured.pop_back();
    }
    return featured;
}

// Does nothing for a level not yet reached or a gold track not bought. The claim is made before
// the pack is awarded, so a second call for the same reward stops at Claim.
void BattlePassCompontent::Receive(int lv, PassTrack track, std::string_view getway) {
    const bool gold = track == PassTrack::Gold;
    if (lv > curLv_ || (gold && !hasBuy_)) {
        return;
    }
    if (gold && lv >= ChestLevel()) {
        // Chests are alike, so they are used up from the lowest level: with the chest at 30 and
        // levels 31 to 33 waiting, a request for 33 claims 31.
        const std::vector<int> chests = goldRecevedLv_.Waiting(ChestLevel());
        lv = chests.empty() ? lv : chests.front();
    }
    if (!(gold ? goldRecevedLv_ : freeRecevedLv_).Claim(lv)) {
        return;
    }
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::BattlePass);
    if (const GiftPackConf* pack = GetGiftByIndex(lv, track)) {
        pack->Award(getway, getway);
    }
}

// Meant for an ended season, because it empties the claim lists, which are the only record of what
// was taken. Gold comes first, so its items lead the window, and equal items are merged into one
// entry.
void BattlePassCompontent::ReceiveAll() {
    GiftPackConf total;
    for (const PassTrack track : {PassTrack::Gold, PassTrack::Free}) {
        for (const int lv : WaitingLevels(track)) {
            if (const GiftPackConf* pack = GetGiftByIndex(lv, track)) {
                AddToTotal(total, *pack);
            }
        }
    }
    // Emptied only after the total is complete, since WaitingLevels reads these lists. From here
    // HasRewards is false and UpdateData may start the next season.
    freeRecevedLv_.Clear();
    goldRecevedLv_.Clear();
    total.Grant();
    DisplayItemWin::Open(total.itemid, total.num);
}

int BattlePassCompontent::GoldStoreid() const {
    return GlobalConfMgr::Instance().GetInt(GlobalId::BattlePassStoreId);
}

int BattlePassCompontent::GoldPrice() const {
    const StoreConf* product = StoreConfMgr::Instance().GetModel(GoldStoreid());
    // A missing store row shows as a price of 0.
    return product ? product->price : 0;
}

void BattlePassCompontent::BuyGold() {
    if (!hasBuy_) {
        SDKMgr::Instance().Pay(GoldStoreid());
    }
}

// Only starts the payment; the levels are added in OnBuySuceess, which finds the pack again by its
// store id.
void BattlePassCompontent::BuyLv(int index) {
    SDKMgr::Instance().Pay(PassLevelPack::At(index).storeId);
}

// Hears the end of every payment, so it sorts them by store id and ignores those that are neither
// the gold track nor a level pack. The first argument tells success, the second the store id.
void BattlePassCompontent::OnBuySuceess(const Args& args) {
    if (!args.Get<bool>(0)) {
        return;
    }
    const int storeId = args.Get<int>(1);
    if (storeId == GoldStoreid()) {
        // Has to precede Receive, which refuses gold rewards until the track is bought.
        SetHasBuy(true);
        Receive(0, PassTrack::Gold, fmt::format("通行证购买_{}", storeId));
        // The payment has granted the goods of the gold track's "store" row, which are shown with its first reward.
        if (const StoreConf* product = StoreConfMgr::Instance().GetModel(storeId);
            product && !product->itemId.empty()) {
            DisplayItemWin::Open(product->itemId, product->CountsNow());
        }
        // The season may have ended while the player was paying, and its privileges must not outlast it.
        if (!openStatus_) {
            DuceItem();
        }
    } else if (const auto pack = PassLevelPack::SoldAs(storeId); pack && curConf_) {
        // Once an ended season has been collected its lists are empty; what it paid must not be offered again.
        if (!openStatus_ && !HasRewards()) {
            // Has to come before AddLv. If the season ended at level 12 and the pack adds 5, gold
            // levels 0 to 12 are entered as claimed, and only 13 to 17 are then added as waiting.
            freeRecevedLv_.GrowTo(std::min(curLv_ + 1, FreeLevelCount()), /*claimed=*/true);
            goldRecevedLv_.GrowTo(curLv_ + 1, /*claimed=*/true);
        }
        AddLv(pack->levels);
    }
}

// Looks only at the gold pack of level 0, which the purchase hands out at once. hasBuy_ stays set,
// so the gold rewards of the ended season can still be collected.
void BattlePassCompontent::DuceItem() {
    const GiftPackConf* pack = hasBuy_ ? GetGiftByIndex(0, PassTrack::Gold) : nullptr;
    if (!pack) {
        return;
    }
    ItemComponent& inventory = ItemComponent::Instance();
    for (std::size_t i = 0; i < pack->itemid.size(); ++i) {
        const int item = pack->itemid[i];
        const bool privilege = item == ItemId::PassEnergy || item == ItemId::FastDelivery;
        // Takes the pack's whole amount or nothing: if the pack gave 2 and the player holds 1,
        // that one stays.
        if (privilege && inventory.GetItemNum(item) >= pack->num[i]) {
            inventory.SubItem(item, pack->num[i]);
        }
    }
}

}  // namespace bellhop
