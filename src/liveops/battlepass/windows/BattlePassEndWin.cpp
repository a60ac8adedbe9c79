#include "liveops/battlepass/windows/BattlePassEndWin.h"

#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/windows/BattlePassWin.h"

namespace bellhop {

void BattlePassEndWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindClose("content/btnYes");
}

void BattlePassEndWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    if (BattlePassWin* window = BattlePassWin::Shown()) {
        window->Hide();
    }
    // A season that had nothing left may have been followed by the next already.
    if (BattlePassCompontent& pass = BattlePassCompontent::Instance(); !pass.OpenStatus()) {
        pass.ReceiveAll();
        pass.UpdateData();
    }
}

}  // namespace bellhop
