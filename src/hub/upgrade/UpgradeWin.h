#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class ZScrollView;
struct HotelInstallationConf;

/// Lists the current hotel's installations and shows what the next level of the selected one costs and brings. The
/// rules are in UpgradeCompontents.
class UpgradeWin : public WindowBase {
public:
    UpgradeWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickClose() override;
    void OnAdBack(bool result) override;
    void SecondsUpdate() override;

private:
    void Select(int id);
    void ShowDeliveryPrivilege();
    void ShowDetail();
    void ShowPrice(int level);
    void ShowDeliveryTime(float seconds);
    void ShowAttributes(int level, bool atMax);
    void ShowRunningDelivery();
    void OnUpGradeComplete(const Args& args);
    void OnClickUpgrade();
    void OnClickDiamonds();
    void OnClickVideo();

    const HotelInstallationConf* curSelect_ = nullptr;
    ZScrollView* list_ = nullptr;
    Node* detail_ = nullptr;
};

}  // namespace bellhop
