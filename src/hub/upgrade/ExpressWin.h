#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class SpineAniHandle;
class ZScrollView;

/// A truck drives in and hands over the upgrades that have arrived.
class ExpressWin : public WindowBase {
public:
    ExpressWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;

private:
    void Unload();
    void ShowList(int count);
    void OnClickReceive();

    SpineAniHandle* truck_ = nullptr;
    ZScrollView* zScrollView_ = nullptr;
    Node* single_ = nullptr;
    Node* btnReceive_ = nullptr;
    TimerData timerData_;
};

}  // namespace bellhop
