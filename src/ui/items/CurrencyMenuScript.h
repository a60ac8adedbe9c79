#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace bellhop {

class Args;
class Image;
class Label;

/// The bar of energy, gold and diamonds. Energy comes back only while one of these is on screen.
class CurrencyMenuScript : public Component {
public:
    void UpdateCurrency();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnlimitedEnergyMode(const Args& data);
    void UpdateTime(const std::string& oldValue, const std::string& newValue);
    void OnclickAddDiamond();
    void OnclickAddEnergy();

    Image* imgEnergy_ = nullptr;
    Image* imgGold_ = nullptr;
    Label* countDown_ = nullptr;
    Label* energyNum_ = nullptr;
    Label* goldCoinsNum_ = nullptr;
    Label* diamondNum_ = nullptr;
};

}  // namespace bellhop
