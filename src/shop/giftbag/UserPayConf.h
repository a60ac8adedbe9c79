#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"

namespace bellhop {

/// The offers that code names: the pair of the double offer.
namespace OfferKey {
inline constexpr int FirstOfDouble = 6;
inline constexpr int SecondOfDouble = 7;
}  // namespace OfferKey

/// A limited-time offer: a row of the table "userpay". Rows 1 to 99 are the offers, and the rows 100 above them take
/// their place under the variant switch.
struct UserPayConf {
    static constexpr int kVariantOffset = 100;

    void SetProperty(TableRow& row);

    /// The number by which everything else names the offer, whichever variant runs.
    int key() const;
    /// Belongs to the variant that runs.
    bool InThisRun() const;
    bool CountsPlayTime() const { return timing == 2; }
    /// Shown in the hub's offer list, and not on a button of its own.
    bool IsGrouped() const { return !group.empty() && group[0] != 0; }
    bool HasAnimatedIcon() const { return iconasset.ends_with("prefab"); }
    /// The name of its store row, by which reports know it.
    std::string Title() const;

    int id = 0;
    /// Part of every saved key of the offer.
    std::string name;
    /// A prefab, which plays `iconani`, or a sprite.
    std::string iconasset;
    std::string iconani;
    /// "DoubleGiftWin", or the address of a layout for GiftBagWin.
    std::string win;
    int storeid = 0;
    /// The level whose end unlocks it.
    int level = 0;
    /// The offer that must have been bought first.
    int preconditions = 0;
    /// Minutes for which it is open, 0 for no limit; and minutes until it opens again, 0 for never.
    int livetime = 0;
    int relivetime = 0;
    /// Above 0, closing its window asks first.
    int closesure = 0;
    int timing = 0;
    /// Only for players who have never paid.
    bool haspay = false;
    std::vector<int> group;
    bool repeatbuy = false;
    /// Nothing, the hours of absence after which it unlocks, or the start and the end of its dates.
    std::vector<std::string> triggertime;
    /// The offer with which it earns the bonus pack.
    int brother = 0;
};

using Offers = std::vector<const UserPayConf*>;

/// The offers and their groups.
class UserPayConfMgr : public TableManager<UserPayConf, UserPayConfMgr> {
public:
    std::string_view TableName() const override { return "userpay"; }

    /// The row of that key in the variant that runs.
    const UserPayConf* GetModel(int key) const override;

    /// In table order; empty for a group that does not exist.
    Offers GetGroupGiftBags(int groupid) const;
    bool ContainsGroupId(int groupid) const { return groups_.contains(groupid); }

protected:
    void Init() override;

private:
    std::map<int, Offers> groups_;
};

}  // namespace bellhop
