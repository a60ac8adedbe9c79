#pragma once

#include <utility>

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Asks whether the player really wants to pass an offer by.
class GiftBagCloseSureWin : public WindowBase {
public:
    GiftBagCloseSureWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

    void SetYesBack(Action back) { yBack_ = std::move(back); }

protected:
    void CacheComponent() override {
        WindowBase::CacheComponent();
        BindButton("content/btnYes", {this, &GiftBagCloseSureWin::OnClickYes});
        BindClose("content/btnNo");
    }

private:
    void OnClickYes() {
        Hide();
        yBack_();
    }

    Action yBack_;
};

}  // namespace bellhop
