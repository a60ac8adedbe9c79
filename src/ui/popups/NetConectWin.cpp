/*
 * Fills the window's one label at each showing with the string whose id came as the first
 * argument.
 */
#include "ui/popups/NetConectWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"

namespace bellhop {

void NetConectWin::CacheComponent() {
    WindowBase::CacheComponent();
    txtDes_ = Widget<Label>("txtDes");
}

void NetConectWin::OnShow() {
    WindowBase::OnShow();
    txtDes_->SetText(StringConfMgr::GetLanguage(winDatas.Get<int>(0)));
}

}  // namespace bellhop
