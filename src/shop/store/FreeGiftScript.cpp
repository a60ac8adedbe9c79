/*
 * Keeps the free gift's card current with a timer that calls Refresh each second from SetData
 * until the card is disabled. The gift's state lives in GlobCompontents and is read anew on each
 * refresh. A claim goes through Claim, either directly or as the callback of a rewarded ad.
 */
#include "shop/store/FreeGiftScript.h"

#include <fmt/format.h>

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/state/GlobCompontents.h"
#include "shop/ads/AdMgr.h"
#include "shop/store/StoreConf.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void FreeGiftScript::OnCreate() {
    node().Require<Button>("btnClaim")->onClick.Add({this, &FreeGiftScript::OnClickClaim});
}

void FreeGiftScript::SetData(const StoreConf& cf) {
    node().Require<AutoSizeImage>("imgIcon")->SetSprite(cf.icon);
    // SetData can run again on a card in use, so the old timer is stopped before another takes its
    // place. The new one fires at once, which fills the card without a second's delay.
    timer_.Reset();
    // Over a paused level the countdown stands still, as the game's other clocks do, and catches up on resuming.
    timer_ = TimerMgr::Instance().AddLoopTimer(1, {this, &FreeGiftScript::Refresh}, /*firstdo=*/true);
}

void FreeGiftScript::Refresh() {
    const GlobCompontents& player = GlobCompontents::Instance();
    const bool claimable = player.CheckDailyGiftState();
    // When there is no current gift, a default FreeGift supplies the amount.
    UIExp::setText(node().Require<Label>("amount/txtNum"), player.GetCurFreeGiftCfg().value_or(FreeGift()).diamonds);
    node().At("btnClaim").SetActive(claimable);
    node().At("btnClaim/imgAd").SetActive(player.GetCurFreeGiftTimes() > 0);
    node().At("countdown").SetActive(!claimable);
    node().Require<Label>("countdown/txtTime")->SetText(TimeUtils::ConvertTime(player.GetFreeGiftOverTime()));
}

void FreeGiftScript::OnClickClaim() {
    // The number of gifts already taken doubles as the index of the next one: 0 is claimed
    // directly, and from 1 on an ad comes first, matching the icon in Refresh.
    const int index = GlobCompontents::Instance().GetCurFreeGiftTimes();
    if (index == 0) {
        Claim(true);
    } else {
        AdMgr::Instance().ShowRewardAd({this, &FreeGiftScript::Claim}, fmt::format("领取免费钻石:{0}", index));
    }
}

void FreeGiftScript::Claim(bool earned) {
    // An ad that did not earn the reward leaves the gift unclaimed.
    if (earned) {
        GlobCompontents::Instance().ReceivedDailyGift();
        Refresh();
    }
}

}  // namespace bellhop
