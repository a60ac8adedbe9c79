#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"
#include "level/config/ActorType.h"
#include "level/config/FightAttribute.h"

namespace bellhop {

/// How a costume is obtained.
enum class DressedUnLockPath { Free, Task, GameMoney, Sign, GiftBag, FreeAd, BattlePass, GoWin };

bool ParseValue(std::string_view text, DressedUnLockPath& value);

/// What a costume adds to one of the level's numbers.
struct CostumeBonus {
    FightAttribute kind = FightAttribute::DuceMakeTime;
    float value = 0;
};

/// A costume of the waiter or the receptionist: a row of the table "dressed".
struct DressedConf {
    /// The experiment's copy of a row has the row's id plus this.
    static constexpr int kVariantOffset = 10000;

    void SetProperty(TableRow& row);

    /// The costume's item, and the id under which it is saved, in either variant.
    int key() const { return id > kVariantOffset ? id - kVariantOffset : id; }
    ActorType Role() const { return occupation == 1 ? ActorType::Waiter : ActorType::Receptionist; }
    /// The price's amount of that item; 0 when it has none.
    int PriceIn(int itemId) const;
    /// For DressedUnLockPath::GiftBag, the offer that sells it.
    int OfferId() const;
    bool HasAttribute(FightAttribute kind) const;
    /// Whether there is a bonus and a badge to show for it.
    bool ShowsBonus() const { return !attribute.empty() && !attributeres.empty(); }
    std::string BonusIcon() const { return attributeres.empty() ? "" : attributeres.front(); }
    /// The string that describes the bonus; 0 when there is none.
    int BonusText() const;

    int id = 0;
    /// The string of its name.
    int style = 0;
    int occupation = 0;
    std::string skeletonData;
    std::string defultAnim;
    /// The string that tells how to get it.
    int unlock = 0;
    DressedUnLockPath unlockMethod = DressedUnLockPath::Free;
    std::string param;
    /// The price, in the order of its column.
    std::vector<int> priceItems;
    std::vector<int> priceNums;
    std::vector<CostumeBonus> attribute;
    /// The hotels in which the bonuses count; empty for all.
    std::vector<int> targetmap;
    /// Counts for the waiter's costume, while the receptionist wears the same suit.
    std::vector<CostumeBonus> suitattribute;
    int suit = 0;
    std::vector<std::string> attributeres;
};

/// The costumes.
class DressedConfMgr : public TableManager<DressedConf, DressedConfMgr> {
public:
    std::string_view TableName() const override { return "dressed"; }

    /// In the experiment, a costume's key answers with the experiment's row.
    const DressedConf* GetModel(int id) const override;
};

}  // namespace bellhop
