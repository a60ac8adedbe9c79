#pragma once

#include <vector>

#include "framework/core/Singleton.h"
#include "level/config/ActorType.h"
#include "level/config/FightAttribute.h"

namespace bellhop {

struct CostumeBonus;
struct DressedConf;

/// What the waiter and the receptionist wear, and what that adds to a level's numbers. A costume is owned as an item.
class DressedCompontents : public Singleton<DressedCompontents> {
public:
    void InitData();

    /// Null for an actor without costumes, and before the start of play.
    const DressedConf* Worn(ActorType role) const;
    /// The key of the worn costume, or 0.
    int WornId(ActorType role) const;

    bool IsUnLock(int id) const;
    /// Wears the costume, in the hotel too.
    void UpdateDressId(int id);
    /// Buys a costume that is sold for gold and diamonds, or offers a way to what is missing.
    void Buy(const DressedConf& row);

    /// The bonus of that kind in the current hotel: of one costume, or with id 0 of both worn ones and their suit.
    float GetDressedAttribute(FightAttribute tp, int dressid = 0) const;
    /// The gold that the worn costumes add to that of a won level.
    int ResultGoldBonus(int levelGold) const;

    // The selection of the costume window.
    ActorType SelectOccupation() const { return selectOccupation_; }
    /// Turns to a role, and selects what it wears.
    void SelectRole(ActorType role);
    void Select(const DressedConf& row);
    const DressedConf* Selected(ActorType role) const { return Of(role).selected; }
    /// The costumes of the selected role.
    int DressedCount() const { return static_cast<int>(Of(selectOccupation_).rows.size()); }
    const DressedConf* GetDressedConfByIndex(int index) const;

private:
    struct Wardrobe {
        std::vector<const DressedConf*> rows;
        const DressedConf* worn = nullptr;
        const DressedConf* selected = nullptr;
    };

    static float GetAttribute(FightAttribute tp, const std::vector<CostumeBonus>& attribute,
                              const std::vector<int>& targetmap);
    /// Hands over a costume that has been paid for.
    static void Sell(const DressedConf& row);
    static void ShowSold(const DressedConf& row);

    void LoadWardrobe(ActorType role, int defaultId);
    Wardrobe& Of(ActorType role) { return role == ActorType::Waiter ? waiter_ : receptionist_; }
    const Wardrobe& Of(ActorType role) const { return role == ActorType::Waiter ? waiter_ : receptionist_; }

    Wardrobe waiter_;
    Wardrobe receptionist_;
    ActorType selectOccupation_ = ActorType::Waiter;
};

}  // namespace bellhop
