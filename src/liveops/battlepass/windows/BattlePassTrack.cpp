/*
 * Moves the list of rewards, the lock line between reached and locked levels, and the buttons that
 * jump along the list. Fill sets up the rows and must run before Refresh, which repaints them and
 * places the line by lastShowLv. ShowUnLockAni then starts a chain of timed steps that brings
 * lastShowLv up to the current level: open the line, scroll, move the line, close it. LateUpdate
 * keeps the jump buttons in step with the scroll position in every frame once the list is ready.
 */
#include "liveops/battlepass/windows/BattlePassTrack.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/time/TimerMgr.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/windows/BattlePassCell.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr float kLockClipSeconds = 0.75F;
constexpr float kLockTravelSeconds = 1;
constexpr float kJumpSeconds = 0.5F;
/// Beyond this level nothing points to the player's place.
constexpr int kLastPreviewLevel = 30;

// Row 0 is the header, so level 0 sits in row 1.
int RowOf(int level) {
    return level + 1;
}

}  // namespace

void BattlePassTrack::OnCreate() {
    list_ = node().Require<ZScrollView>("ZScrollView");
    objLockLine_ = node().Require<ClipPlayer>("objLockLine");
    btnLeft_ = &node().At("btnLeft");
    btnRight_ = &node().At("btnRight");
    btnRightItem_ = &node().At("btnRightItem");
    for (Node* button : {btnLeft_, btnRight_}) {
        button->Require<Button>()->onClick.Add({this, &BattlePassTrack::OnClickPreviewBtn});
    }
    btnRightItem_->Require<Button>()->onClick.Add({this, &BattlePassTrack::MoveToNextGreenItem});
    node().Require<Button>("btnChest")->onClick.Add({this, [this] { list_->UpdateContentPosition(list_->Count()); }});
}

void BattlePassTrack::OnDisable() {
    // Cancels the pending step and gives back the hold, which would otherwise block later unlocks.
    // If lastShowLv has not moved yet, the animation starts afresh at the next show; if it has,
    // Refresh puts the line in its new place.
    unlockStep_.Reset();
    unlocking_.Release();
}

void BattlePassTrack::Fill() {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    maxIndex_ = std::max(pass.FreeLevelCount() - 1, 0);
    // NextFeatured searches this list by halves, so the levels must be in ascending order.
    greenNumList_ = pass.LoadGreenGiftList();
    // Thirty free levels make 32 rows: the header in row 0, levels 0 to 29 in rows 1 to 30, and
    // the chest in row 31.
    list_->Init(RowOf(pass.FreeLevelCount()) + 1);
    // As a child of the content, the line scrolls along with the cells.
    objLockLine_->node().SetParent(list_->Content());
}

void BattlePassTrack::Refresh() {
    if (!list_->Initing()) {
        list_->UpdateAllCellData();
    }
    list_->UpdateContentPosition(GetFocusIndex());
    SetLockLine();
}

int BattlePassTrack::GetFocusIndex() const {
    // The result is a row, not a level: lastShowLv 10 gives row 8, which holds level 7, so some
    // claimed ground stays in view before the newest level.
    return std::clamp(BattlePassCompontent::Instance().lastShowLv - 2, 0, maxIndex_);
}

void BattlePassTrack::SetLockLine() {
    const int lastShowLv = BattlePassCompontent::Instance().lastShowLv;
    Node& line = objLockLine_->node();
    // The line stands at the first locked level: with lastShowLv 5 that is level 6, in row 7.
    line.SetLocalPosition(list_->GetCellPosByIndex(RowOf(lastShowLv + 1)));
    // At the last free level nothing is left to lock.
    line.SetActive(lastShowLv < maxIndex_);
}

void BattlePassTrack::ShowUnLockAni() {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    // The current level can pass the last free one. Capped by maxIndex_, such further levels start
    // no animation, and neither does a call while one is running.
    if (pass.lastShowLv < std::min(pass.CurLv(), maxIndex_) && !unlocking_.Held()) {
        unlocking_.Hold();
        objLockLine_->Play("locklineOpen");
        After(kLockClipSeconds, &BattlePassTrack::LockLineOpen);
    }
}

void BattlePassTrack::LockLineOpen() {
    BattlePassCompontent& pass = BattlePassCompontent::Instance();
    // Must come before the cells are updated, since they compare their level with this value to
    // show rewards as unlocked.
    pass.lastShowLv = pass.CurLv();
    list_->UpdateAllCellData();
    list_->MoveToCellByTime(GetFocusIndex(), kLockTravelSeconds);
    // If locked levels remain, the line reappears once the list has arrived. Otherwise the chain
    // ends here and SetLockLine hides the line.
    if (pass.CurLv() < maxIndex_) {
        After(kLockTravelSeconds, &BattlePassTrack::ChangePosEnd);
    } else {
        LockLineClose();
    }
}

void BattlePassTrack::ChangePosEnd() {
    SetLockLine();
    objLockLine_->Play("locklineClose");
    After(kLockClipSeconds, &BattlePassTrack::LockLineClose);
}

void BattlePassTrack::LockLineClose() {
    SetLockLine();
    unlocking_.Release();
}

void BattlePassTrack::After(float seconds, void (BattlePassTrack::*step)()) {
    // One handle holds the step that is due, so resetting it in OnDisable stops the whole chain.
    unlockStep_ = TimerMgr::Instance().AddTimer(seconds, {this, step}, /*byScale=*/false);
}

void BattlePassTrack::LateUpdate() {
    // New cells join the list's content behind the line's back.
    if (Node& line = objLockLine_->node(); line.SiblingIndex() + 1 < line.Parent()->ChildCount()) {
        line.BringToFront();
    }
    if (!list_->Initing()) {
        ShowPreviewBtn();
        ShowItemWin();
    }
}

void BattlePassTrack::ShowPreviewBtn() {
    const int level = BattlePassCompontent::Instance().CurLv();
    const bool preview = level <= kLastPreviewLevel && !unlocking_.Held();
    // The line lies in the scrolling content and the buttons do not, so its position is converted
    // to this node's space before they are compared.
    const float line = node().ToLocal(objLockLine_->node().Position()).x;
    const auto show = [level](Node& button, bool shown) {
        // This runs in each frame, so the badge is dressed just when its button appears.
        if (shown && !button.Active()) {
            BattlePassCell::ShowLevelBadge(button, "Text", level);
        }
        button.SetActive(shown);
    };
    // The line must be a full button's width beyond the button: for a button at x = -400 that is
    // 80 wide, it must lie left of -480.
    show(*btnLeft_, preview && line < btnLeft_->LocalPosition().x - btnLeft_->Size().x);
    show(*btnRight_, preview && line > btnRight_->LocalPosition().x + btnRight_->Size().x);
}

void BattlePassTrack::OnClickPreviewBtn() {
    MoveToLevel(BattlePassCompontent::Instance().CurLv());
}

std::vector<int>::const_iterator BattlePassTrack::NextFeatured() const {
    int lastRowInView = list_->Count() - 1;
    // Walks back from the end to the last row that has a cell at present; with none it stops at
    // row 0.
    while (lastRowInView > 0 && !list_->GetCellByIndex(lastRowInView)->cacheCell) {
        --lastRowInView;
    }
    // Finds the first featured level whose row lies beyond the view. With levels 5, 15 and 25 and
    // row 16 as the last in view, level 15 is already there and the result is 25.
    return std::ranges::upper_bound(greenNumList_, lastRowInView, {}, RowOf);
}

void BattlePassTrack::ShowItemWin() {
    const BattlePassCompontent& pass = BattlePassCompontent::Instance();
    const auto next = NextFeatured();
    const int lastSeen = next == greenNumList_.begin() ? 0 : *std::prev(next);
    // The hint waits until the view has passed a featured level at or above the player's own. With
    // levels 10, 20 and 30 and a player at 12, a view up to level 15 gives lastSeen 10 and no
    // hint; a view up to 22 gives 20, and the hint shows 30.
    const bool shown = next != greenNumList_.end() && lastSeen >= pass.CurLv();
    btnRightItem_->SetActive(shown);
    // The exchange happens just while the button is shown, and the picture is set again when the
    // level differs from the last one.
    if (shown && std::exchange(shownFeatured_, *next) != *next) {
        ChangeRightBtnImg(*next);
    }
}

void BattlePassTrack::ChangeRightBtnImg(int level) {
    if (const GiftPackConf* pack = BattlePassCompontent::Instance().GetGiftByIndex(level, PassTrack::Gold)) {
        UIExp::setSprite(btnRightItem_->Require<Image>("ZImage"), BattlePassCell::IconOf(*pack));
    }
}

void BattlePassTrack::MoveToNextGreenItem() {
    // Searches again from the present view, so repeated taps go from one featured level to the
    // next.
    if (const auto next = NextFeatured(); next != greenNumList_.end()) {
        MoveToLevel(*next);
    }
}

// Level 12 scrolls to the row of level 10, which is row 11.
void BattlePassTrack::MoveToLevel(int level) {
    // Two earlier levels stay in view before it.
    list_->MoveToCellByTime(RowOf(level - 2), kJumpSeconds);
}

}  // namespace bellhop
