/*
 * Keeps the HUD in step with the fight. AddListener ties the handlers to the level's values, the
 * waiter's hands and onMoveTarget, and OnHide takes them off again. The level is begun from here,
 * once the show animation has ended. The clock's text follows the level's own time, while the ring
 * counts down by itself on every update and is refilled when that time rises.
 */
#include "level/windows/FightWin.h"

#include <algorithm>

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/core/GameStartConfigs.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Character.h"
#include "level/windows/LevelConditions.h"
#include "ui/items/ItemFlight.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kTargetReachedClip = "fulltarget";
constexpr float kTargetFlightSpeed = 1200;
constexpr float kTargetLandingSeconds = 0.2F;

Character* HudWaiter() {
    return EntityMgr::Instance().GetCharacter(ActorType::Waiter);
}

// A whole of 0 or less gives 0 instead of a division by zero. 30 of 120 gives 0.25, and 130 of 120
// is held at 1.
float Share(float part, float whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0F, 1.0F) : 0;
}

}  // namespace

void FightWin::CacheComponent() {
    WindowBase::CacheComponent();
    FitUi();
    top_ = Child("Top");
    aniTarget_ = Widget<ClipPlayer>("Top");
    imgTime_ = Widget<Image>("Top/imgTime");
    txtTime_ = Widget<Label>("Top/txtTime");
    txtPepoleCount_ = Widget<Label>("Top/txtPepoleCount");
    txtTargetNum_ = Widget<Label>("Top/txtTargetNum");
    txtTargetMaxNum_ = Widget<Label>("Top/txtTargetMaxNum");
    imgTargetIcon_ = Widget<AutoSizeImage>("Top/imgTargetIcon");
    imgTargetProgress_ = Widget<Image>("Top/imgTargetProgress");
    leftHand_ = {Widget<Image>("Down/imgLeftHand"), Widget<AutoSizeImage>("Down/imgLeftFoodHand")};
    rightHand_ = {Widget<Image>("Down/imgRightHand"), Widget<AutoSizeImage>("Down/imgRightFoodHand")};
    boosters_.Bind(Transform());

    BindButton("Top/btnPause", {this, &FightWin::OnClickPause});
    BindButton("Down/btnLeftHand", {this, [this] { OnClickHand(leftHand_, Hand::Left); }});
    BindButton("Down/btnRightHand", {this, [this] { OnClickHand(rightHand_, Hand::Right); }});
    Button* quickWin = BindButton("btnQuick", {this, [] { FightLogic::Instance().OnVictory(); }});
    // The button that wins at once is bound in any case, but is visible only when IsTrial holds.
    quickWin->node().SetActive(GameStartConfigs::Instance().IsTrial());
}

void FightWin::AddListener() {
    LevelCompontents& level = LevelCompontents::Instance();
    // Set before the handler of targetNum is added, because OnTargetNumChanged compares the count
    // with it and divides by it.
    totalTarget_ = level.GetTotalTargetNum();
    level.targetNum.AddChange({this, &FightWin::OnTargetNumChanged}, true);
    level.fightTime.AddChange({this, &FightWin::OnTimeChanged}, true);
    level.guestNum.AddChange({this, &FightWin::OnGuestNumChanged}, true);
    // Without a waiter the hands are simply not followed; the rest of the HUD still works.
    if (Character* waiter = HudWaiter()) {
        waiter->leftHanderId.AddChange({this, &FightWin::OnLeftHandIdChanged}, true);
        waiter->rightHanderId.AddChange({this, &FightWin::OnRightHandIdChanged}, true);
    }
    FightLogic::Instance().onMoveTarget.Add({this, &FightWin::MoveTarget});
}

void FightWin::OnShow() {
    WindowBase::OnShow();
    const LevelCompontents& level = LevelCompontents::Instance();
    imgTargetIcon_->SetSprite(level.GetTargetIcon());
    UIExp::setText(txtTargetMaxNum_, totalTarget_);
    ShowLevelConditions(*top_, "GameObject/objCondition");
    // OnTimeChanged fills the ring only on a rise, so it is filled here from the current time
    // whatever it showed before.
    FillTimeRing(level.fightTime.Value());
    boosters_.UpdateData(Name());
}

void FightWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    FightLogic::Instance().OfficiallBegin();
    // Added only now, so the ring does not run down while the HUD is still appearing.
    TimerMgr::Instance().AddUpdate({this, &FightWin::UpdateTimeProgress});
}

// Mirrors AddListener and OnShowAniComplate: a handler added there needs its removal here, or it
// would go on being called for a hidden HUD. The waiter is looked up afresh and may be absent.
void FightWin::OnHide() {
    WindowBase::OnHide();
    LevelCompontents& level = LevelCompontents::Instance();
    level.targetNum.RemoveChange({this, &FightWin::OnTargetNumChanged});
    level.fightTime.RemoveChange({this, &FightWin::OnTimeChanged});
    level.guestNum.RemoveChange({this, &FightWin::OnGuestNumChanged});
    if (Character* waiter = HudWaiter()) {
        waiter->leftHanderId.RemoveChange({this, &FightWin::OnLeftHandIdChanged});
        waiter->rightHanderId.RemoveChange({this, &FightWin::OnRightHandIdChanged});
    }
    FightLogic::Instance().onMoveTarget.Remove({this, &FightWin::MoveTarget});
    TimerMgr::Instance().RemoveUpdate({this, &FightWin::UpdateTimeProgress});
}

void FightWin::OnTargetNumChanged(int oldValue, int newValue) {
    UIExp::setText(txtTargetNum_, newValue);
    imgTargetProgress_->fill.amount = Share(static_cast<float>(newValue), static_cast<float>(totalTarget_));
    // True only for the change that crosses the target. With a target of 10, going from 9 to 10 or
    // from 8 to 12 plays the sound and clip, while 10 to 11 does not.
    if (oldValue < totalTarget_ && totalTarget_ <= newValue) {
        SoundMgr::Instance().PlaySound(Sound::TargetReached);
        aniTarget_->Play(kTargetReachedClip);
        UIExp::setSprite(imgTargetProgress_, "thanh_tien_trinh");
    } else if (oldValue == 0 || newValue == 0) {
        UIExp::setSprite(imgTargetProgress_, "thanh_tien_trinh_green");
    }
    // Covers a count that falls back below the target too: the clip stops and the top bar takes
    // the first pose of "rest".
    if (newValue < totalTarget_) {
        aniTarget_->Stop();
        aniTarget_->Sample("rest", 0);
    }
}

void FightWin::OnTimeChanged(int oldValue, int newValue) {
    // A rise makes the new value the ring's whole: from 20 to 50 it is full again and runs down
    // over 50 seconds. A fall changes only the text, as the ring does its own counting.
    if (newValue > oldValue) {
        FillTimeRing(newValue);
    }
    txtTime_->SetText(TimeUtils::ConvertTime(static_cast<float>(newValue), TimeUtils::MS));
}

void FightWin::FillTimeRing(int seconds) {
    fightTime_ = totalTime_ = static_cast<float>(seconds);
    imgTime_->fill.amount = 1;
}

void FightWin::UpdateTimeProgress() {
    const FightLogic& fight = FightLogic::Instance();
    // The ring stands still whenever the fight or its timer does. It stops at 0 if it gets there
    // before the level's clock.
    if (fight.Fighting() && !fight.PauseTimer()) {
        fightTime_ = std::max(0.0F, fightTime_ - Time::Delta());
        imgTime_->fill.amount = Share(fightTime_, totalTime_);
    }
}

void FightWin::OnGuestNumChanged(int /*oldValue*/, int newValue) {
    UIExp::setText(txtPepoleCount_, newValue);
}

// Food 0 means an empty hand. OnClickHand later reads the enabled state of the empty image to tell
// whether there is anything to throw away.
void FightWin::SetHandImg(const HandView& hand, int food) {
    hand.empty->SetEnabled(food == 0);
    hand.food->node().SetActive(food != 0);
    if (food != 0) {
        hand.food->SetSprite(HotelConfigHepler::Instance().GetNeedResPath(food, OrderType::Other));
    }
}

void FightWin::MoveTarget(Vec2 startPos, TargetTpye targetTpye) {
    const auto launch = [this, startPos, targetTpye](ItemFlight& flight) {
        // Tested when the flight is handed over, not when it is asked for, as the fight may no
        // longer be on. A flight that is not flown is given back by Recycle.
        if (!FightLogic::Instance().Fighting()) {
            flight.Recycle();
            return;
        }
        flight.Fly({.icon = LevelCompontents::Instance().GetTargetIcon(targetTpye),
                    .from = WindowMgr::WorldToUIPoints(startPos),
                    .to = imgTargetIcon_->node().Position(),
                    .speed = kTargetFlightSpeed,
                    .scale = 1,
                    .landingSeconds = kTargetLandingSeconds});
    };
    ItemFlight::Take(*top_, {this, launch});
}

void FightWin::OnClickPause() {
    if (FightLogic::Instance().Running()) {
        // This pause is ended by Continue, either in the pause window or in the exit confirmation
        // that follows it.
        FightLogic::Instance().PauseFight();
        WindowMgr::Instance().OpenWin(WinName::FightPause);
    }
}

void FightWin::OnClickHand(const HandView& hand, int leftOrRight) {
    Character* waiter = HudWaiter();
    // An enabled empty image means that the hand holds nothing, so the click costs nothing, not
    // even under a rule against throwing.
    if (hand.empty->Enabled() || !waiter || !FightLogic::Instance().Running()) {
        return;
    }
    SoundMgr::Instance().PlaySound(Sound::ThrowAway);
    waiter->ChangeHanderId(0, leftOrRight, /*throwAway=*/true);
    // Throwing counts as a failure only in a level with that condition; the guide below is told of
    // the throw either way.
    if (LevelCompontents::Instance().HasSomeCondition(FailCondition::Throw)) {
        FightLogic::Instance().OnAttachFail(FailCondition::Throw);
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnThrow);
}

}  // namespace bellhop
