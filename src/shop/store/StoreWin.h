#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;
class WinPopAni;
class ZScrollView;

/// The store. It opens on a short list of the most wanted goods, once there is one, with a button for the full list.
class StoreWin : public WindowBase {
public:
    StoreWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnClickClose() override;

private:
    void ShowList(bool shortList);
    void ShowDiamonds();
    void OnShowAllGoods();
    void OnPayEnd(const Args& args);

    WinPopAni* popAni_ = nullptr;
    ZScrollView* list_ = nullptr;
    Node* navigation_ = nullptr;
    Label* txtDiamonds_ = nullptr;
};

}  // namespace bellhop
