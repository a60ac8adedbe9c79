/*
 * Shows the repeating chest and the number of chests that wait to be claimed. Its button has two
 * roles: it opens the gold offer until the track is bought, and claims chests afterwards. Refresh
 * redraws the whole cell when it is enabled and after red point and payment events.
 */
#include "liveops/battlepass/windows/BattlePassEndCell.h"

#include <limits>

#include "engine/controls/Button.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/windows/BattlePassTexts.h"
#include "liveops/battlepass/windows/BattlePassWin.h"
#include "ui/popups/UIUtils.h"

namespace bellhop {

void BattlePassEndCell::OnCreate() {
    node().Require<Button>("btnBuy")->onClick.Add({this, &BattlePassEndCell::OnClickBuy});
    node().Require<Button>("btnIcon")->onClick.Add({this, &BattlePassEndCell::OnClickIcon});
    for (const std::string_view event : {EvtName::OnRedPointTrigger, EvtName::OnPayEnd}) {
        EvtManager::Instance().AddListener(event, {this, &BattlePassEndCell::Refresh});
    }
}

void BattlePassEndCell::Refresh() {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    const bool bought = pass.HasBuy();
    node()
        .Require<Label>("btnBuy/Text")
        ->SetText(StringConfMgr::GetLanguage(bought ? Text::PassChestClaim : Text::PassChestLocked));
    node().At("btnBuy/ZImage").SetActive(!bought);
    node().At("imgNum").SetActive(bought);
    node().Require<Label>("txtNum")->SetText(bought ? std::to_string(pass.GetGoldGetNum()) : "");

    Button* btnBuy = node().Require<Button>("btnBuy");
    // Before the purchase the button stays live, as it leads to the offer. Afterwards it turns
    // grey while no chest waits.
    btnBuy->interactable = !bought || pass.GetGoldGetNum() > 0;
    UIUtils::SetGray(btnBuy->node(), !btnBuy->interactable);
}

void BattlePassEndCell::OnClickBuy() {
    if (BattlePassCompontent& pass = BattlePassCompontent::Instance(); pass.HasBuy()) {
        // The chest has no level of its own, so the current level is passed. Nothing is redrawn
        // here; the number changes with the next event or enabling.
        pass.Receive(pass.CurLv(), PassTrack::Gold, "通行证无限宝箱");
    } else if (BattlePassWin* window = BattlePassWin::Shown()) {
        window->ShowGoldWin();
    }
}

void BattlePassEndCell::OnClickIcon() {
    constexpr int kPastEveryLevel = std::numeric_limits<int>::max();
    // A level beyond the end of the table stands for the chest, the last pack of the gold track.
    if (const GiftPackConf* chest = BattlePassCompontent::Instance().GetGiftByIndex(kPastEveryLevel, PassTrack::Gold)) {
        UIUtils::ShowItemTip(*chest, node().At("btnIcon").Position(), StringConfMgr::GetLanguage(Text::PassTipChest));
    }
}

}  // namespace bellhop
