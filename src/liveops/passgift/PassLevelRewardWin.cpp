/*
 * Shows a gift in two stages: the wrapped rig arrives and waits, then the OK button unwraps it and
 * the close button follows. The cards for the pack's items are dealt as the window shows and kept
 * in items_, so that the click can animate them and the end of the hide animation can fly them off
 * and destroy them. Timers that start with the show and with the click bring in the two buttons,
 * so neither can be pressed early.
 */
#include "liveops/passgift/PassLevelRewardWin.h"

#include <utility>

#include "engine/controls/Button.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/time/TimerMgr.h"
#include "level/inventory/ItemConf.h"
#include "liveops/passgift/GetGiftItemScript.h"
#include "liveops/passgift/PassLevelRewardCompontent.h"
#include "shop/packs/GiftPackConf.h"

namespace bellhop {
namespace {

constexpr const char* kOrdinaryGiftRig = "Assets/Rigs/PassLevelReward/gift2/bow_blue.rig";
constexpr const char* kLastGiftRig = "Assets/Rigs/PassLevelReward/gift1/bow_red.rig";
constexpr const char* kArriveAni = "state1";
constexpr const char* kWaitAni = "state2";
constexpr const char* kUnwrapAni = "state3";
constexpr float kArriveSeconds = 0.9F;
constexpr float kUnwrapSeconds = 2;

}  // namespace

void PassLevelRewardWin::CacheComponent() {
    WindowBase::CacheComponent();
    objGift_ = Widget<SpineAniHandle>("objGift");
    cardTemplate_ = Child("ObjGetItemsList/objGetItem");
    btnOk_ = &BindButton("btnOk", {this, &PassLevelRewardWin::OnClickOk})->node();
    btnClose_ = &BindClose("btnClose")->node();
}

void PassLevelRewardWin::OnShow() {
    WindowBase::OnShow();
    btnOk_->SetActive(false);
    btnClose_->SetActive(false);
    Child("confetti")->SetActive(false);
    // Without an argument the gift counts as an ordinary one and gets the blue bow; only an
    // explicit false picks the red.
    objGift_->ReloadSpine(winDatas.GetOr(0, true) ? kOrdinaryGiftRig : kLastGiftRig,
                          {this, &PassLevelRewardWin::OnGiftLoaded});
    RevealLater(btnOk_, kArriveSeconds);
    if (const GiftPackConf* pack = PassLevelRewardCompontent::Instance().CurRewardConf()) {
        DealCards(*pack);
    }
}

void PassLevelRewardWin::OnGiftLoaded() {
    // The waiting loop is queued behind the arrival, so the gift goes on moving until the click
    // replaces it with the unwrapping.
    objGift_->PlayAniByName(kArriveAni);
    objGift_->AddAniByName(kWaitAni, /*loop=*/true);
}

void PassLevelRewardWin::DealCards(const GiftPackConf& pack) {
    // Amounts are read by the item's position, so num must be at least as long as itemid. An id
    // without a row in the item table gets no card.
    for (std::size_t i = 0; i < pack.itemid.size(); ++i) {
        if (const ItemConf* item = ItemConfMgr::Instance().GetModel(pack.itemid[i])) {
            items_.push_back(cardTemplate_->Clone(*cardTemplate_->Parent()).Require<GetGiftItemScript>());
            items_.back()->SetData(*item, pack.num[i]);
        }
    }
}

void PassLevelRewardWin::OnClickOk() {
    SoundMgr::Instance().PlaySound(Sound::GiftOpen);
    // The button goes at once, so that a second click cannot start the unwrapping again.
    btnOk_->SetActive(false);
    Child("confetti")->SetActive(true);
    objGift_->PlayAniByName(kUnwrapAni);
    RevealLater(btnClose_, kUnwrapSeconds);
    for (GetGiftItemScript* card : items_) {
        card->PlayAnimation();
    }
}

void PassLevelRewardWin::RevealLater(Node* button, float seconds) {
    TimerMgr::Instance().AddTimer(seconds, {button, [button] { button->SetActive(true); }});
}

void PassLevelRewardWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // The list is emptied before the loop, so items_ never holds a card that has been destroyed. A
    // card must start its flight before its node goes.
    for (GetGiftItemScript* card : std::exchange(items_, {})) {
        card->PlayFlyItem();
        card->node().Destroy();
    }
}

}  // namespace bellhop
