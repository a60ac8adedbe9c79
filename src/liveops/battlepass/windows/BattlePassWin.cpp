/*
 * Hosts the season's main panel and the chest for the end of its list, both brought in through
 * prefab slots. OnShow asks for both, and OnMainLoaded passes the panel named in the window's
 * argument on to the main panel. The chest and the cell it belongs in may turn up in either order,
 * so both arrivals end in PlaceChest, which acts once it has the two.
 */
#include "liveops/battlepass/windows/BattlePassWin.h"

#include <utility>

#include "engine/ui/Image.h"
#include "level/scene/LevelMgr.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/BattlePassConf.h"
#include "liveops/battlepass/windows/BattlePassMain.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

BattlePassWin* BattlePassWin::Shown() {
    // A window that exists but is hidden or still loading counts as absent here.
    auto* window = WindowMgr::Instance().GetWindow<BattlePassWin>(WinName::BattlePass);
    return window && window->IsShow() && window->IsLoaded() ? window : nullptr;
}

void BattlePassWin::OnShow() {
    WindowBase::OnShow();
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    if (!pass.CurConf()) {
        Hide();
        return;
    }
    autoOpenChild_ = winDatas.GetOr(0, "");
    UIExp::setSprite(Widget<Image>("fullScreen"), pass.CurConf()->winbg);
    objEndCell_.Show(pass.GetChildWinName("BattlePassLastGift"), *Child("offstage"), {this, [this] { PlaceChest(); }});
    ShowMain();
}

void BattlePassWin::ShowMain() {
    // Once the panel is in, later calls only refresh it and do not pass through OnMainLoaded
    // again.
    if (main_) {
        main_->Refresh();
        return;
    }
    mainSlot_.Show(BattlePassCompontent::Instance().GetChildWinName(WinName::BattlePassMain), *Child("panels"),
                   {this, &BattlePassWin::OnMainLoaded});
}

void BattlePassWin::OnMainLoaded(Node& panel) {
    main_ = panel.Require<BattlePassMain>();
    main_->Show();
    // The exchange empties the stored name, so one showing hands it on only once.
    main_->ShowChild(std::exchange(autoOpenChild_, {}));
}

void BattlePassWin::ShowGoldWin() {
    if (main_) {
        main_->ShowChild(WinName::BattlePassGold);
    }
}

void BattlePassWin::OnEndCellShow(Node& endCell) {
    endCell_ = &endCell;
    PlaceChest();
}

void BattlePassWin::PlaceChest() {
    // The parent check makes a repeated call for the same cell do nothing, while a different cell
    // takes the chest over.
    if (Node* chest = objEndCell_.Instance(); chest && endCell_ && chest->Parent() != endCell_) {
        chest->SetParent(*endCell_);
    }
}

void BattlePassWin::OnHideAniComplate() {
    if (main_) {
        main_->Destory();
    }
    main_ = nullptr;
    endCell_ = nullptr;
    objEndCell_.Clear();
    mainSlot_.Clear();
    WindowBase::OnHideAniComplate();
    // Set before the main window is opened, so that the status is in place by the time it starts.
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::FromFullScreenWindow;
    WindowMgr::Instance().OpenWin(WinName::Main);
}

}  // namespace bellhop
