#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/core/ZProperty.h"

namespace bellhop {

struct ItemConf;

/// The player's inventory: items, gold, diamonds and energy. Every change is saved at once and announced as an event.
class ItemComponent : public Singleton<ItemComponent> {
public:
    void Init() override;
    void InitData();

    /// Brings energy back and counts unlimited energy down, while a currency menu is on screen.
    void FixedUpdate() override;

    /// The one way anything is granted. For unlimited energy and timed boosters `num` is minutes.
    void AddItemNum(int id, int num);

    /// Grants `nums[i]` of each `ids[i]`.
    void AddItems(std::span<const int> ids, std::span<const int> nums);

    /// The one way anything is spent. It does not check the balance of a currency; the caller does.
    void SubItem(int id, int num);

    /// The count of an item. The currencies are not counted here; see AmountHeld.
    int GetItemNum(int id) const;

    /// The balance of a currency, or the count of any other item.
    int AmountHeld(int id) const;

    /// The item that holds the current hotel's gold.
    int ChapterGoldId() const;
    std::string GoldIcon() const;
    int Gold() const;

    /// Diamonds.
    int Got() const;

    bool GoldEnough(int num) const { return Gold() >= num; }
    bool GotEnoug(int num) const { return Got() >= num; }

    /// Whether the player can pay that much gold or diamonds; false for any other item.
    bool GoldOrGotEngouh(int id, int num) const;

    /// Whole seconds left of a timed booster's free period; 0 when none runs.
    int FreeSecondsLeft(int timedItemId) const;

    int SpurLevelTiket() const;

    /// Tops the tickets up to the daily maximum, once a day.
    void UpdateSpurLevelTickets();

    int Energy() const;
    int MaxEnergy() const { return maxEnergy_; }
    bool IsMaxEnergy() const { return Energy() >= maxEnergy_; }
    /// Read from the saved end, so that it holds wherever energy is spent, also where no currency menu keeps count.
    bool UnlimitedEnergyMode() const;

    /// Each currency menu reports when it comes on screen and when it goes.
    void OnActiveCurrencyMenu(bool active);

    /// Finds out from the saved end whether unlimited energy runs, and announces the answer.
    void CheckIsUnlimitedEnergyMode();

    /// The time until the next point of energy or until unlimited energy ends, or the text for "full".
    ZProperty<std::string> energyTime;

private:
    void SetCount(int id, int count);
    void SetGold(int gold);
    void SetGot(int diamonds);
    void AddMoney(int id, int num);
    void SubMoney(int id, int num);
    void AddPieces(const ItemConf& pieces, int num);
    void ExtendFreePeriod(int id, int minutes);

    /// The end of a period that gains `minutes`; one that is over starts again from now.
    static std::string ExtendedEnd(std::string_view savedEnd, int minutes);

    void SetEnergy(int energy);
    void AddEnergy(int num);
    void SubEnergy(int num);
    void LowerEnergyCap(int num);
    void ExtendUnlimitedEnergy(int minutes);
    void SetUnlimitedEnergyMode(bool on);
    void CountUnlimitedEnergyDown();
    void RecoverEnergy();

    int baseEnergyCap_ = 0;
    int secondsPerEnergy_ = 0;
    int maxEnergy_ = 0;
    /// Whether the currency menus count unlimited energy down; it follows the saved end only while one is shown.
    bool unlimitedEnergyMode_ = false;
    int activeCurrency_ = 0;
};

}  // namespace bellhop
