#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

struct LevelItemConf;

/// Sells a booster for gold or diamonds, singly or as a cheaper bundle. Argument: the booster's item id.
class ShopItemWin : public WindowBase {
public:
    ShopItemWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// In hundredths of the currency; only the whole units are charged.
    int ExactCost(int count) const;
    int Cost(int count) const;
    bool CanAfford(int count) const;
    void ShowPrices();
    void ShowPrice(Node& button, int count) const;
    void OnClickShop() { OnShop(oneNum_); }
    void OnClickMultipShop() { OnShop(multipNum_); }
    void OnShop(int count);

    const LevelItemConf* conf_ = nullptr;
    Node* btnShop_ = nullptr;
    Node* btnMultipShop_ = nullptr;
    int oneNum_ = 0;
    int multipNum_ = 0;
    int bundlePercent_ = 0;
};

}  // namespace bellhop
