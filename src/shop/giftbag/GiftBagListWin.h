#pragma once

#include <memory>
#include <vector>

#include "shop/giftbag/GiftBagBtnData.h"
#include "shop/giftbag/UserPayConf.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

/// The hub's offer list: a column of icons beside the window of the selected offer. It closes with that window.
class GiftBagListWin : public WindowBase {
public:
    GiftBagListWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// Lists the model's offers; without any the window hides and this answers false.
    bool ShowIcons();
    void OnClickIcon(std::size_t index);
    void OnSelectChanged(std::size_t index);
    void PointAt(std::size_t index);
    void OnWinShow(const Args& args);
    void OnWinHide(const Args& args);

    Node* btnGift_ = nullptr;
    Node* arrow_ = nullptr;
    std::vector<std::unique_ptr<GiftBagBtnData>> cacheBtn_;
    Offers userPayConfs_;
    std::size_t lastIndex_ = 0;
};

}  // namespace bellhop
