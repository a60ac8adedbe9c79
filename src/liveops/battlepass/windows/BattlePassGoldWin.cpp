/*
 * Shows the price of the gold track, starts the purchase and closes when a payment succeeds.
 * However it is closed, the end of its hide animation brings back the main panel of the pass
 * window.
 */
#include "liveops/battlepass/windows/BattlePassGoldWin.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/text/StringConfMgr.h"
#include "level/inventory/ItemComponent.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/windows/BattlePassTexts.h"
#include "liveops/battlepass/windows/BattlePassWin.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void BattlePassGoldWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindButton("content/btnBuy", {this, [] { BattlePassCompontent::Instance().BuyGold(); }});
    BindClose();
}

void BattlePassGoldWin::AddListener() {
    AddListen(EvtName::OnPayEnd, {this, &BattlePassGoldWin::OnPayEnd});
}

void BattlePassGoldWin::OnShow() {
    WindowBase::OnShow();
    Widget<Label>("content/btnBuy/txt")
        ->SetText(StringConfMgr::GetLanguage(Text::PassPrice, BattlePassCompontent::Instance().GoldPrice()));
    // The sprite's name is the name of the current gold icon with "-3" added.
    UIExp::setSprite(Widget<Image>("content/imgEffect (1)/ZImage"), ItemComponent::Instance().GoldIcon() + "-3");
}

void BattlePassGoldWin::OnPayEnd(const Args& args) {
    // Argument 0 tells whether the payment went through. A failed one leaves the offer open for
    // another try.
    if (args.Get<bool>(0)) {
        Hide();
    }
}

void BattlePassGoldWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // The pass window may be gone by now, and then there is no panel to bring back.
    if (BattlePassWin* window = BattlePassWin::Shown()) {
        window->ShowMain();
    }
}

}  // namespace bellhop
