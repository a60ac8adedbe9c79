/*
 * Draws one milestone's chest and pays its gift on a click. The chest's state is derived anew from
 * WinStreakComponent on each Refresh, so nothing about claims is stored here. The component counts
 * milestones from 1, while the target and gift lists are read by index_, from 0.
 */
#include "liveops/winstreak/StreakGiftScript.h"

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/presentation/SpineAniHandle.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "liveops/winstreak/WinStreakConf.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr const char* kClaimableAni = "state2";
constexpr const char* kRestingAni = "state4";

}  // namespace

void StreakGiftScript::OnCreate() {
    chest_ = node().Require<SpineAniHandle>("btnGift/chest");
    objComplete_ = &node().At("btnGift/objComplete");
    txtTarget_ = node().Require<Label>("txtTarget");
    node().Require<Button>("btnGift")->onClick.Add({this, &StreakGiftScript::OnClick});
}

void StreakGiftScript::SetData(int index, const WinStreakConf& conf) {
    index_ = index;
    conf_ = &conf;
    UIExp::setText(txtTarget_, conf.target[index]);
    Refresh();
}

void StreakGiftScript::Refresh() {
    const WinStreakComponent& streak = WinStreakComponent::Instance();
    const bool canget = streak.CanGetWinStreakReward(Milestone());
    chest_->PlayAniByName(canget ? kClaimableAni : kRestingAni, /*loop=*/true);
    // A milestone that has been reached but can't be claimed has already been paid, which is when
    // the mark appears.
    objComplete_->SetActive(!canget && streak.MaxWinStreakCount() >= conf_->target[index_]);
}

void StreakGiftScript::OnClick() {
    // Before SetData there is no row, and a click does nothing.
    const GiftPackConf* pack = conf_ ? GiftPackConfMgr::Instance().GetModel(conf_->giftId[index_]) : nullptr;
    if (!pack) {
        return;
    }
    WinStreakComponent& streak = WinStreakComponent::Instance();
    if (!streak.CanGetWinStreakReward(Milestone())) {
        UIUtils::ShowItemTip(*pack, chest_->node().Position(), "奖  励");
        return;
    }
    // The claim is recorded before the award, so a further click finds nothing to claim and shows
    // the tip.
    streak.SetWinStreakReceiveGiftState(Milestone());
    pack->Award("连胜奖励领取", "连胜奖励礼包_" + pack->id);
    Refresh();
}

}  // namespace bellhop
