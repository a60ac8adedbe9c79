/*
 * Runs the fitting room on top of DressedCompontents, which holds the selected role and costumes.
 * Opening the window or turning to a tab selects a role, sets up the list and redraws; a change of
 * dress reported by event redraws without setting up the list again. The window keeps no selection
 * of its own, so a change made there shows up here once ShowSelection runs.
 */
#include "liveops/dressed/DressedWin.h"

#include "engine/controls/Toggle.h"
#include "framework/events/EvtName.h"
#include "level/scene/LevelMgr.h"
#include "liveops/dressed/DressedCell.h"
#include "liveops/dressed/DressedCharacter.h"
#include "liveops/dressed/DressedCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void DressedWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    tglWaiter_ = Widget<Toggle>("wardrobe/tabs/tglWaiter");
    list_ = Widget<ZScrollView>("wardrobe/list");
    dressedWaiter_ = Widget<DressedCharacter>("dressedWaiter");
    dressedReceptionist_ = Widget<DressedCharacter>("dressedReceptionist");
    for (Toggle* tab : {tglWaiter_, Widget<Toggle>("wardrobe/tabs/tglReceptionist")}) {
        tab->onValueChanged.Add({this, &DressedWin::OnTabChanged});
    }
    BindClose("btnClose");
}

void DressedWin::AddListener() {
    AddListen(EvtName::OnDressChanged, {this, &DressedWin::ShowSelection});
}

void DressedWin::OnShow() {
    WindowBase::OnShow();
    ShowRole();
}

void DressedWin::OnTabChanged(bool on) {
    // Both tabs report here, so the one that goes off is ignored and the list is built for the one
    // that comes on.
    if (on) {
        ShowRole();
    }
}

void DressedWin::ShowRole() {
    DressedCompontents& costumes = DressedCompontents::Instance();
    // Must come before DressedCount, which counts the costumes of the selected role.
    costumes.SelectRole(tglWaiter_->IsOn() ? ActorType::Waiter : ActorType::Receptionist);
    list_->Init(costumes.DressedCount());
    ShowSelection();
}

void DressedWin::ShowSelection() {
    const DressedCompontents& costumes = DressedCompontents::Instance();
    if (const DressedConf* row = costumes.Selected(ActorType::Waiter)) {
        dressedWaiter_->UpdateDressed(*row);
    }
    if (const DressedConf* row = costumes.Selected(ActorType::Receptionist)) {
        dressedReceptionist_->UpdateDressed(*row);
    }
    list_->UpdateAllCellData();
}

void DressedWin::OnClickClose() {
    Hide();
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, Name());
    // Set before the main window opens, so that the status is in place by then; LeagueButton, for
    // one, skips its after-level effects because of it.
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::FromFullScreenWindow;
    WindowMgr::Instance().OpenWin(WinName::Main);
}

}  // namespace bellhop
