// The five tables of one hotel.

#include <algorithm>
#include <set>
#include <span>

#include "engine/assets/Assets.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "level/config/HotelsConf.h"
#include "level/inventory/LevelItemConf.h"
#include "playtest/data/DataCheck.h"

namespace bellhop {
namespace {

// The getters behind this accessor keep the tables that the checks in this file look rows up in,
// so a row of one table can be held against rows of another.
HotelConfigHepler& HotelTables() {
    return HotelConfigHepler::Instance();
}

/// Runs `checkRow` on every row that `load` answers.
template <class Row, class CheckRow>
void CheckHotelTable(DataCheck& check, int hotel, std::string_view kind,
                     const std::vector<Row>& (HotelConfigHepler::*load)(int), const CheckRow& checkRow) {
    // The table goes by a name such as "Chapter14_need". `load` is a pointer to a member of the
    // helper, so one walk serves row types that share nothing but an `id`.
    check.File(fmt::format("Chapter{}_{}", hotel, kind), [&] {
        std::set<decltype(Row::id)> ids;
        for (const Row& row : (HotelTables().*load)(hotel)) {
            check.SetRow(fmt::to_string(row.id));
            // `insert` answers false in `second` for an id that was already there. Recommendations
            // are exempt, because their `id` names an installation and `lv` the upgrade, so one
            // installation may fill several rows.
            check.Require(ids.insert(row.id).second || std::is_same_v<Row, InstallationRecommend>,
                          "the id is used twice");
            checkRow(row);
        }
    });
}

/// Requires the sprite of `dishes` together, at every combination of their levels.
void RequireDishSprites(const DataCheck& check, const std::string& prefix, std::span<const int> dishes) {
    // `dishes` must not be empty, since `front()` of an empty span is undefined. Each call fixes
    // the level of the first dish and leaves the rest to the next call: two dishes with top levels
    // 2 and 3 and the prefix "need-7-" ask for six sprites, from "need-7-1,1" to "need-7-2,3". A
    // dish without a row has top level 0, which ends the walk there and asks for nothing.
    for (int level = 1; level <= TopLevel(dishes.front()); ++level) {
        const std::string name = prefix + std::to_string(level);
        if (dishes.size() == 1) {
            check.RequireSprite(name);
        } else {
            RequireDishSprites(check, name + ",", dishes.subspan(1));
        }
    }
}

void CheckInstallationRow(const DataCheck& check, int hotel, const HotelInstallationConf& row) {
    check.Require(HotelIds::HotelOf(row.id) == hotel, "the id belongs to another hotel");
    check.Require(!EnumName(row.installationType).empty(), "there is no such type");
    const auto levels = static_cast<std::size_t>(TopLevel(row.id));
    // Without an upgrade gem the installation is not upgradable, and the lists, texts and prefab
    // below are not asked for.
    if (row.upgradeGem.empty()) {
        return;
    }
    // An empty list passes, and so does one with entries to spare. An installation with three
    // upgrade prices has four levels, so a list of three fails and a list of four passes.
    for (const std::size_t entries : {row.checkInRewards.size(), row.checkOutRewards.size(), row.golds.size(),
                                      row.workTimes.size(), row.count.size(), row.ordersWaitTime.size()}) {
        check.Require(entries == 0 || entries >= levels, "a per-level list is too short");
    }
    // `TopLevel` counts the prices of the row that `belong` names, so with `belong` set, `levels`
    // above would be the other installation's number and not this row's.
    check.Require(row.belong == 0, "an upgradable installation cannot share another's level");
    check.RequireText(row.name);
    check.RequireText(row.itemlog);
    check.RequireAsset(row.prefab);
    check.RequireTextRange(row.sceneDialog);
}

void CheckGuestRow(const DataCheck& check, const GuestOrderConf& row) {
    check.Require(row.selfneedinterval.size() >= row.selfneed.size(), "every self need wants its interval");
    // The key belongs to the room, not to the guest: a guest with room 1402 who checks in needs
    // the sprite "key-1402".
    if (std::ranges::count(row.path, OrderType::CheckIn) > 0) {
        HotelTables().GetHotelInstallationConf(row.roomId);
        check.RequireSprite(fmt::format("key-{}", row.roomId));
    }
}

// An order is either a dish or a need that stands for several dishes. A need is unfolded first, so
// that each of its dishes is held against the level; a need without a row unfolds to nothing.
void CheckOrder(const DataCheck& check, const LevelConf& level, int order) {
    std::vector<int> dishes{order};
    if (HotelIds::IsNeed(order)) {
        const NeedConf* need = HotelTables().GetNeedConf(order);
        dishes = need ? need->foods : std::vector<int>();
    }
    for (const int dish : dishes) {
        const HotelInstallationConf* row = HotelTables().GetHotelInstallationConf(dish);
        // A dish may be ordered on the very level that unlocks it. One without an installation row
        // passes here.
        check.Require(!row || row->unlock <= level.id, fmt::format("{} is ordered before it is unlocked", dish));
    }
}

void CheckLevelRow(const DataCheck& check, int hotel, const LevelConf& row) {
    // The first level of the main road and the first of the spur have no predecessor. Any other
    // level needs the id just below its own in the tables, so ids must run on without a gap along
    // a road.
    const bool opensRoad = row.id == HotelIds::MainLevel(hotel, 1) || row.id == HotelIds::SpurLevel(hotel, 1);
    check.Require(HotelIds::HotelOf(row.id) == hotel && (opensRoad || HotelTables().HasLevel(row.id - 1)),
                  "no road leads to this level");
    check.Require(row.limitTime > 0 && row.targetNum > 0 && row.target != TargetTpye::None,
                  "needs a time and a target");

    const auto& guests = row.GuestOrderDatas();
    const auto checksIn = [](const GuestOrderConf* guest) { return guest->ChecksInFirst(); };
    const auto orders = [](const GuestOrderConf* guest) { return guest->totalOrder > 0; };
    // `any_of` is false for an empty list, so a level without guests fails here, while it passes
    // the next line, where `none_of` is true.
    check.Require(std::ranges::any_of(guests, checksIn), "a revive needs a guest who checks in");
    check.Require(!row.FoodOrders().empty() || std::ranges::none_of(guests, orders), "guests have nothing to order");
    for (const FoodOrder& group : row.FoodOrders()) {
        for (const int order : group.foods) {
            CheckOrder(check, row, order);
        }
    }

    check.Require(row.recommenditem == 0 || LevelItemConfMgr::Instance().Find(row.recommenditem), "no such booster");
    // A reward may be left out, except on a spur level that closes its group: there the field goes
    // to `RequirePack` even when it is empty.
    if (!row.reward.empty() || (HotelIds::IsSpur(row.id) && HotelIds::ClosesSpurGroup(row.id))) {
        check.RequirePack(row.reward);
    }
}

/// The dishes that guests order by themselves, outside a need.
std::set<int> OrderedDishes(int hotel) {
    // The set keeps a dish once however many levels order it, so its sprites are checked a single
    // time.
    std::set<int> dishes;
    for (const LevelConf& level : HotelTables().GetLevelConfs(hotel)) {
        for (const FoodOrder& group : level.FoodOrders()) {
            std::ranges::remove_copy_if(group.foods, std::inserter(dishes, dishes.end()), HotelIds::IsNeed);
        }
    }
    return dishes;
}

}  // namespace

// Levels are one more than the upgrade prices: no prices give 1, two prices give 3. An
// installation that belongs to another takes that one's count, and `belong` is followed a single
// step. An id without a row gives 0, which makes every loop from level 1 run no pass.
int TopLevel(int id) {
    const HotelInstallationConf* row = HotelTables().GetHotelInstallationConf(id);
    if (row && row->belong > 0) {
        row = HotelTables().GetHotelInstallationConf(row->belong);
    }
    return row ? static_cast<int>(row->upgradePrices.size()) + 1 : 0;
}

void CheckHotelTables(DataCheck& check, const HotelsConf& conf) {
    const int hotel = conf.id;
    // A hotel without a level table is reported as one missing asset, and neither its other tables
    // nor its scene are looked at.
    if (const std::string levels = fmt::format("Data/hotels/Chapter{}_level.csv", hotel);
        !Assets::Get().Exists(levels)) {
        check.File(fmt::format("hotel {}", hotel), [&] { check.RequireAsset(levels); });
        return;
    }
    CheckHotelTable(check, hotel, "installation", &HotelConfigHepler::GetHotelInstallationConfByChapterId,
                    [&](const HotelInstallationConf& row) { CheckInstallationRow(check, hotel, row); });
    CheckHotelTable(check, hotel, "need", &HotelConfigHepler::GetHotelNeedConfs, [&](const NeedConf& row) {
        check.Require(HotelIds::HotelOfNeed(row.id) == hotel && !row.foods.empty(), "is no need of this hotel");
        // The test is repeated because `RequireDishSprites` reads the first dish.
        if (!row.foods.empty()) {
            RequireDishSprites(check, fmt::format("need-{}-", row.id), row.foods);
        }
    });
    CheckHotelTable(check, hotel, "customers", &HotelConfigHepler::GetHotelGuestOrderConfs,
                    [&](const GuestOrderConf& row) { CheckGuestRow(check, row); });
    CheckHotelTable(check, hotel, "recommend", &HotelConfigHepler::GetHotelRecommend,
                    [&](const InstallationRecommend& row) {
                        // The first upgrade leads to level 2, so `lv` names the level reached. For
                        // an unknown id the top level is 0 and no `lv` can pass.
                        check.Require(row.lv > 1 && row.lv <= TopLevel(row.id), "there is no such upgrade");
                    });
    CheckHotelTable(check, hotel, "level", &HotelConfigHepler::GetLevelConfs,
                    [&](const LevelConf& row) { CheckLevelRow(check, hotel, row); });

    check.File(fmt::format("hotel {}", hotel), [&] {
        check.Require(HotelTables().HasLevel(conf.requirement), "its requirement is no level");
        check.Require(!HotelTables().GetHotelRecommend(hotel).empty(), "it recommends no upgrade");
        for (const int dish : OrderedDishes(hotel)) {
            // The span covers the loop's own variable, so each dish is checked alone, giving names
            // like "food-1403-2".
            RequireDishSprites(check, fmt::format("food-{}-", dish), {&dish, 1});
        }
    });
    CheckHotelScene(check, hotel);
}

}  // namespace bellhop
