/*
 * Checks what the shop sells and gives away: gift packs, store products, timed offers, gift codes
 * and the shop's settings among the globals. Offers and settings refer to products by store id and
 * to other offers by key, and these references are followed through the lookups of the table
 * managers. The globals come last and are checked as one group, since they are single values and
 * not rows of a shop table.
 */
#include <algorithm>

#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "playtest/data/DataCheck.h"
#include "shop/giftbag/UserPayConf.h"
#include "shop/packs/GiftCodeConf.h"
#include "shop/packs/GiftPackConf.h"
#include "shop/store/StoreConf.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

void RequireProduct(const DataCheck& check, int id) {
    check.Require(StoreConfMgr::Instance().Find(id) != nullptr, fmt::format("there is no store row {}", id));
}

void RequireOffer(const DataCheck& check, int key) {
    check.Require(UserPayConfMgr::Instance().Find(key) != nullptr, fmt::format("there is no offer {}", key));
}

void CheckProduct(const DataCheck& check, const StoreConf& product) {
    check.Require(!product.itemId.empty(), "needs an item, so that mail can re-issue it");
    check.Require(!product.des.empty(), "needs a name for the payment page");
    check.Require(product.originalPrice >= product.price, "costs more than its original price");
    check.RequireSprite(product.icon);
    for (const int item : product.itemId) {
        check.RequireItem(item);
    }
    // A positive `mostPopular` is the id of the text to show, not a flag; 0 means there is none.
    if (product.mostPopular > 0) {
        check.RequireText(product.mostPopular);
    }
}

void CheckOffer(const DataCheck& check, const UserPayConf& offer) {
    check.Require(offer.id != UserPayConf::kVariantOffset, "belongs to both variants");
    check.Require(!offer.group.empty(), "needs a group, or 0");
    RequireProduct(check, offer.storeid);
    // The same field holds a prefab or a sprite, and the offer itself tells which of the two to
    // look for.
    offer.HasAnimatedIcon() ? check.RequireAsset(offer.iconasset) : check.RequireSprite(offer.iconasset);
    if (offer.win != WinName::DoubleGift) {
        check.RequireAsset(offer.win);
    }
    // A value of 0 or less means that there is no such offer.
    for (const int other : {offer.preconditions, offer.brother}) {
        if (other > 0) {
            RequireOffer(check, other);
        }
    }
    // Groups 0 and 1 need nothing before them. Each higher group asks for the one just below, so
    // over the whole table a gap cannot hide: groups 1, 2 and 4 fail at 4, because 3 is not there.
    for (const int group : offer.group) {
        check.Require(group <= 1 || UserPayConfMgr::Instance().ContainsGroupId(group - 1), "the groups have a gap");
    }
    // Two entries are read as a pair of dates, and both must parse. A list of any other length is
    // not treated as dates.
    if (offer.triggertime.size() == 2) {
        const auto isTime = [](const std::string& text) { return TimeUtils::TryParse(text).has_value(); };
        check.Require(std::ranges::all_of(offer.triggertime, isTime), "its dates are not times");
    }
}

void CheckShopGlobals(const DataCheck& check) {
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    // The ids are picked by position: both entries of the revive cost, and the second entry of
    // each of the two ways to buy pass levels. Those lists must be long enough, as the indexing
    // does not test it.
    for (const int product :
         {globals.GetSavingBuyId(), globals.GetInt(GlobalId::BattlePassStoreId), globals.GetMoneyReliveCost()[0],
          globals.GetMoneyReliveCost()[1], globals.GetBattlePassBuyLv(0)[1], globals.GetBattlePassBuyLv(1)[1]}) {
        RequireProduct(check, product);
    }
    for (const int key : globals.GetInts(GlobalId::GiftBagOpenOrder)) {
        RequireOffer(check, key);
    }
    check.RequirePack(globals.GetText(GlobalId::DoubleGiftPack));
    for (const std::string& pack : globals.GetTexts(GlobalId::WatchAdReward)) {
        check.RequirePack(pack);
    }
    for (const auto& lastGift : globals.GetRecords(GlobalId::WatchAdLastGift)) {
        // The pack is the second of two fields. A record of another length hands an empty id to
        // `RequirePack`.
        check.RequirePack(lastGift.size() == 2 ? std::to_string(lastGift[1]) : "");
    }
}

}  // namespace

void CheckShopTables(DataCheck& check) {
    check.Table<GiftPackConfMgr>("giftpack", [&](const GiftPackConf& row) {
        for (const int item : row.itemid) {
            check.RequireItem(item);
        }
        // A pack may do without an icon of its own.
        if (!row.icon.empty()) {
            check.RequireSprite(row.icon);
        }
    });
    check.Table<StoreConfMgr>("store", [&](const StoreConf& row) { CheckProduct(check, row); });
    check.Table<UserPayConfMgr>("userpay", [&](const UserPayConf& row) { CheckOffer(check, row); });
    check.Table<GiftCodeConfMgr>("giftCode", [&](const GiftCodeConf& row) { check.RequirePack(row.giftId); });
    check.File("the shop's rows of global", [&] { CheckShopGlobals(check); });
}

}  // namespace bellhop
