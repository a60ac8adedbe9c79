/*
 * Draws one column of the pass's list and handles taps on its two rewards. OnShow picks the
 * header, the level or the chest by row index, and for a level it paints the badge and both
 * tracks. What a cell shows is read from BattlePassCompontent at each repaint, so a tap or a
 * payment is followed by another repaint. A tap either claims the reward or, while it is out of
 * reach, explains why in a tip.
 */
#include "liveops/battlepass/windows/BattlePassCell.h"

#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/windows/BattlePassTexts.h"
#include "liveops/battlepass/windows/BattlePassWin.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr int kLevelsPerTier = 10;
constexpr Vec2 kRewardTipOffset{0, 90};

}  // namespace

// The tier images add up instead of replacing each other: level 10 shows imgOneLv, level 11 adds
// imgTwoLv and level 21 adds imgThreeLv. Level 0 shows imgZeroLv and no number.
void BattlePassCell::ShowLevelBadge(Node& badge, std::string_view label, int level) {
    badge.At("imgZeroLv").SetActive(level == 0);
    badge.At("imgOneLv").SetActive(level > 0);
    badge.At("imgTwoLv").SetActive(level > kLevelsPerTier);
    badge.At("imgThreeLv").SetActive(level > 2 * kLevelsPerTier);
    badge.Require<Label>(label)->SetText(level > 0 ? std::to_string(level) : "");
}

std::string BattlePassCell::IconOf(const GiftPackConf& pack) {
    return pack.icon.empty() && !pack.itemid.empty() ? ItemDisplay::Icon(pack.itemid.front()) : pack.icon;
}

void BattlePassCell::CacheComponents() {
    // All buttons below an area get the same handler, so it must cope with a tap in any state of
    // the reward.
    for (Button* button : Area(PassTrack::Gold).GetAllBelow<Button>()) {
        button->onClick.Add({this, &BattlePassCell::OnClickGold});
    }
    for (Button* button : Area(PassTrack::Free).GetAllBelow<Button>()) {
        button->onClick.Add({this, &BattlePassCell::OnClickFree});
    }
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &BattlePassCell::OnBuyGold});
}

Node& BattlePassCell::Area(PassTrack track) const {
    return node().At(track == PassTrack::Gold ? "center/gold" : "center/free");
}

bool BattlePassCell::Unlocked() const {
    // The limit is the level last shown, not the current one. Newly reached rewards thus stay
    // locked on screen until BattlePassTrack moves lastShowLv on during its unlock animation.
    return Level() <= BattlePassCompontent::Instance().lastShowLv;
}

void BattlePassCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    // Row 0 is level -1, the header; row 1 is level 0.
    const bool head = Level() < 0;
    const bool chest = BattlePassCompontent::Instance().IsEndFreeRewards(idx);
    Node& center = node().At("center");
    node().At("head").SetActive(head);
    node().At("end").SetActive(chest);
    center.SetActive(!head && !chest);
    if (center.Active()) {
        ShowLevelBadge(center, "txtLv", Level());
        center.At("imgReached").SetActive(Unlocked());
        UpdateGold();
        UpdateFree();
    } else if (BattlePassWin* window = BattlePassWin::Shown(); window && chest) {
        window->OnEndCellShow(node().At("end"));
    }
}

void BattlePassCell::OnBuyGold() {
    // Cells that are out of sight or show the header or the chest have no rewards to repaint. The
    // free track does not depend on the purchase, so the gold one is enough.
    if (node().At("center").ActiveInScene()) {
        UpdateGold();
    }
}

void BattlePassCell::SetItemData(PassTrack track) {
    Node& area = Area(track);
    const GiftPackConf* pack = BattlePassCompontent::Instance().GetGiftByIndex(Level(), track);
    const bool plain = pack && pack->IsPlainItem();
    // Without a pack the icon and the count are emptied, so nothing stays from the level that this
    // cell showed before.
    UIExp::setSprite(area.Require<Image>("imgIcon"), pack ? IconOf(*pack) : "");
    area.Require<Label>("txtNum")->SetText(plain ? "x" + ItemDisplay::CountText(pack->itemid[0], pack->num[0]) : "");
    if (track == PassTrack::Gold) {
        area.At("boxBg").SetActive(pack && !plain);
    }
}

void BattlePassCell::ShowClaimState(PassTrack track) {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    const bool owned = track == PassTrack::Free || pass.HasBuy();
    // Both marks depend on the lock line: with lastShowLv at 5, level 6 shows neither the button
    // nor the received mark, whatever has been claimed.
    const bool received = Unlocked() && pass.IsReceived(Level(), track);
    Area(track).At("btnGet").SetActive(Unlocked() && owned && !received);
    Area(track).At("objReceived").SetActive(received);
}

void BattlePassCell::UpdateGold() {
    SetItemData(PassTrack::Gold);
    ShowClaimState(PassTrack::Gold);
    Area(PassTrack::Gold).At("objLock").SetActive(!BattlePassCompontent::Instance().HasBuy());
}

void BattlePassCell::UpdateFree() {
    SetItemData(PassTrack::Free);
    ShowClaimState(PassTrack::Free);
}

void BattlePassCell::OnClickGold() {
    BattlePassCompontent& pass = BattlePassCompontent::Instance();
    if (!Unlocked() || !pass.HasBuy()) {
        // Without the gold track the tip asks for it even if the level is locked too; the level is
        // named once the track is owned.
        ShowRewardTip(PassTrack::Gold, pass.HasBuy() ? Text::PassTipNeedsLevel : Text::PassTipNeedsGold);
        return;
    }
    // A level that is already claimed gets here as well, because just the lock and the purchase
    // are checked above.
    pass.Receive(Level(), PassTrack::Gold, "通行证黄金券奖励");
    UpdateGold();
}

void BattlePassCell::OnClickFree() {
    if (!Unlocked()) {
        ShowRewardTip(PassTrack::Free, Text::PassTipNeedsLevel);
        return;
    }
    BattlePassCompontent::Instance().Receive(Level(), PassTrack::Free, "通行证免费奖励");
    UpdateFree();
}

void BattlePassCell::ShowRewardTip(PassTrack track, int title) const {
    if (const GiftPackConf* pack = BattlePassCompontent::Instance().GetGiftByIndex(Level(), track)) {
        UIUtils::ShowItemTip(*pack, Area(track).Position() + kRewardTipOffset, StringConfMgr::GetLanguage(title));
    }
}

}  // namespace bellhop
