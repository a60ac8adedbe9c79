/*
 * Presents the pot in one of two states, chosen by CanBuy on each show: an invitation to play on,
 * or an offer with the price. All pot data stays in SavingPotComponent; the window keeps only
 * nodes and the golden pig's prefab. A click pays or opens the level window, and payment events
 * and the seconds timer close the window. OnHide has to undo what ShowOffer loaded, since the next
 * show may be an invitation.
 */
#include "shop/savingpot/SavingPotWin.h"

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/text/StringConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/sdk/SDKMgr.h"
#include "shop/ShopTexts.h"
#include "shop/savingpot/SavingPotComponent.h"
#include "shop/store/StoreConf.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void SavingPotWin::CacheComponent() {
    WindowBase::CacheComponent();
    redPig_ = Child("content/pig/red");
    btnAction_ = &BindButton("content/btnAction", {this, &SavingPotWin::OnClickAction})->node();
    BindButton("content/btnHint", {this, [] { WindowMgr::Instance().OpenWin(WinName::SavingPotPop); }});
    BindClose();
}

void SavingPotWin::AddListener() {
    AddListen(EvtName::OnPayEnd, {this, &SavingPotWin::OnPayEnd});
}

void SavingPotWin::OnShow() {
    WindowBase::OnShow();
    ShowAmount();
    if (SavingPotComponent::Instance().CanBuy()) {
        ShowOffer();
    } else {
        ShowInvitation();
    }
    AddSecondsUpdateTimer();
}

// Fill and threshold mark are both shares of the cap. A cap below 1 counts as 1 here, which keeps
// the division defined.
void SavingPotWin::ShowAmount() {
    const SavingPotComponent& pot = SavingPotComponent::Instance();
    const auto share = [&](int num) { return static_cast<float>(num) / static_cast<float>(std::max(pot.Cap(), 1)); };
    Node& bar = *Child("content/bar");
    bar.Require<Image>("fill")->fill.amount = share(pot.GetDiamonNum());
    // The offset is measured from the middle of the bar, hence the 0.5. With a cap of 1000, a
    // threshold of 600 and a bar 400 wide, the mark lands at (0.6 - 0.5) * 400 = 40 to the right
    // of the middle.
    bar.At("threshold").placement.anchoredPosition.x = (share(pot.BuyThreshold()) - 0.5F) * bar.Size().x;
    UIExp::setText(bar.Require<Label>("threshold/txtNum"), pot.BuyThreshold());
    UIExp::setText(bar.Require<Label>("cap/txtNum"), pot.Cap());
    UIExp::setText(Widget<Label>("content/amount/txtNum"), pot.GetDiamonNum());
}

void SavingPotWin::ShowInvitation() {
    Widget<Label>("content/txtHint")->SetText(StringConfMgr::GetLanguage(Text::SavingPotKeepPlaying));
    btnAction_->Require<Label>("Text")->SetText(StringConfMgr::GetLanguage(Text::SavingPotPlay));
    // In this state the button leads to the level window, so it goes away once HotelHasComplate
    // holds.
    btnAction_->SetActive(!LevelCompontents::Instance().HotelHasComplate());
    redPig_->SetActive(true);
}

void SavingPotWin::ShowOffer() {
    const SavingPotComponent& pot = SavingPotComponent::Instance();
    const StoreConf* product = StoreConfMgr::Instance().GetModel(pot.StoreId());
    const int hint = pot.JudgeMaxDiamon() ? Text::SavingPotTakeItNow : Text::SavingPotForSale;
    Widget<Label>("content/txtHint")->SetText(StringConfMgr::GetLanguage(hint));
    btnAction_->Require<Label>("Text")->SetText(product ? product->PriceText() : "");
    // Without a product row for the store id there is no price to show, and the button is hidden
    // instead of offering a payment.
    btnAction_->SetActive(product != nullptr);
    redPig_->SetActive(false);
    // The golden pig is loaded next to the red one, under the same parent, so the red one has to
    // be inactive or both would be visible.
    goldenPig_.Show("Assets/Prefabs/Windows/SavingPot/GoldenPig.prefab", *redPig_->Parent());
}

void SavingPotWin::SecondsUpdate() {
    SavingPotComponent& pot = SavingPotComponent::Instance();
    const int seconds = pot.GetSavingPotOverTime();
    Widget<Label>("content/time/txtTime")->SetText(TimeUtils::ConvertTime(static_cast<float>(seconds)));
    // GetSavingPotOverTime also returns 0 when no pot is open, so the window closes in that case
    // too.
    if (seconds <= 0) {
        pot.SetSavingPotOpen(false);
        Hide();
    }
}

// Asks CanBuy again instead of remembering what OnShow chose, so the click follows the pot's
// present state.
void SavingPotWin::OnClickAction() {
    const SavingPotComponent& pot = SavingPotComponent::Instance();
    if (pot.CanBuy()) {
        SDKMgr::Instance().Pay(pot.StoreId(), 1);
    } else {
        WindowMgr::Instance().OpenWin(WinName::LevelData);
        Hide();
    }
}

void SavingPotWin::OnPayEnd(const Args& args) {
    // The event's first argument alone does not tell that the pot was what was paid for, so IsBuy
    // is asked as well. It must already be set when this runs, or the window stays open.
    if (args.Get<bool>(0) && SavingPotComponent::Instance().IsBuy()) {
        Hide();
    }
}

void SavingPotWin::OnClickClose() {
    WindowBase::OnClickClose();
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, Name());
}

void SavingPotWin::OnHide() {
    WindowBase::OnHide();
    // ShowInvitation does not touch this slot; a golden pig left in it would stand beside the red
    // one on the next show.
    goldenPig_.Clear();
}

void SavingPotWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // After a purchase the window is disposed of, but only here, when hiding has finished;
    // otherwise it is left to the base class.
    if (SavingPotComponent::Instance().IsBuy()) {
        WindowMgr::Instance().DisposWin(Name());
    }
}

}  // namespace bellhop
