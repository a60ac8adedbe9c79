#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class Image;
class Label;

/// Gives one point of energy for diamonds or for a video.
class RecovErenergyWin : public WindowBase {
public:
    RecovErenergyWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnAdBack(bool result) override;

private:
    void ShowEnergy();
    void OnClickBuy();
    void OnClickAd();
    void SendToStore();
    void HideWhenFull();

    Image* imgGauge_ = nullptr;
    Label* txtEnergy_ = nullptr;
};

}  // namespace bellhop
