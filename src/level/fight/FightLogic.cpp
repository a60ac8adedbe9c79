/*
 * Runs a level from entry to exit. Entering the scene leads through OnEnterFight, ShowTarget and
 * OnTargetShowEnd to OfficiallBegin, which starts the one-second clock, room service and the guest
 * spawner. The level is then decided either by UpdateTime when the clock runs out or by
 * OnGuestLeave when the guests are over, and in both cases a reached target means victory.
 * ResetData clears the running level, while LeaveFight gives up the scene as well.
 */
#include "level/fight/FightLogic.h"

#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/entity/EntityMgr.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/sign/SignComponent.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kWarningSeconds = 5;
constexpr std::string_view kStalePauseError = "LevelTargetBug";

}  // namespace

// Serves both a first start and a retry. In the fight scene it goes straight to the target without
// TryStartLevel or a scene change; otherwise the main window closes only once TryStartLevel has
// agreed, so a refusal leaves it open. Returns false while a level is running.
bool FightLogic::EnterLevel() {
    if (fighting_) {
        return false;
    }
    ReleaseStalePause();
    if (inFightScene_) {
        ShowTarget(/*isRetry=*/true);
        return true;
    }
    if (!LevelCompontents::Instance().TryStartLevel()) {
        return false;
    }
    WindowMgr::Instance().CloseWin(WinName::Main);
    EnterScene();
    return true;
}

bool FightLogic::EnterSpuerLevel() {
    if (inFightScene_ || LevelCompontents::Instance().HotelHasComplate()) {
        return false;
    }
    ItemComponent& inventory = ItemComponent::Instance();
    // The map may have been on screen since before midnight; the day's tickets are due before one is asked for.
    inventory.UpdateSpurLevelTickets();
    if (inventory.SpurLevelTiket() <= 0) {
        WindowMgr::Instance().OpenWin(WinName::SpurLevelTicket);
        return false;
    }
    // The ticket is taken only after the other conditions have passed, so a refused entry costs
    // nothing.
    inventory.SubItem(ItemId::SpurTicket, 1);
    EnterScene();
    return true;
}

// The level clock is itself a timer, so a pause left in TimerMgr would keep it from ticking. The
// two states are tested apart because TimerMgr can be paused without pause_; ResumeFight alone
// would then return at once. Each state found is reported.
void FightLogic::ReleaseStalePause() {
    if (TimerMgr::Instance().IsPause()) {
        TimerMgr::Instance().Resume();
        DataCollectMgr::Instance().CollectErrData(kStalePauseError, "关卡开始前计时器处于停止状态");
    }
    if (pause_) {
        ResumeFight();
        DataCollectMgr::Instance().CollectErrData(kStalePauseError, "关卡开始前战斗处于停止状态");
    }
}

void FightLogic::EnterScene() {
    LevelMgr::Instance().EnterFight();
    inFightScene_ = true;
}

void FightLogic::OnEnterFight() {
    inFightScene_ = true;
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnEnterLevel, LevelCompontents::Instance().CurLevel());
    ShowTarget(/*isRetry=*/false);
}

// The target window is given isRetry. For levels that skip the window, a first entry goes on at
// once, while a retry goes on through a timer of zero delay, after EnterLevel has returned.
void FightLogic::ShowTarget(bool isRetry) {
    if (!GlobalConfMgr::Instance().NotShowTargetWin(LevelCompontents::Instance().CurLevel())) {
        WindowMgr::Instance().OpenWin(WinName::LevelTarget, {isRetry});
    } else if (isRetry) {
        // The start pop-up adds its boosters after EnterLevel has answered, and the level must begin with them.
        TimerMgr::Instance().AddTimer(0, {this, [this] { OnTargetShowEnd(true); }});
    } else {
        OnTargetShowEnd(false);
    }
}

void FightLogic::OnTargetShowEnd(bool isRetry) {
    SoundMgr::Instance().PlaySound(Sound::LevelStart);
    LevelCompontents::Instance().StartFight();
    // A first entry opens the fight window here, whereas a retry begins the level directly.
    if (isRetry) {
        OfficiallBegin();
    } else {
        WindowMgr::Instance().OpenWin(WinName::Fight);
    }
}

void FightLogic::OfficiallBegin() {
    pause_ = false;
    fighting_ = true;

    EntityMgr& entities = EntityMgr::Instance();
    // Looks and ids are reset before the spawner starts, so the level's first guest gets id 1 and
    // the looks begin a new round.
    entities.ResetGuestSpinePath();
    entities.ResetGuestId();
    entities.StartInstallation();

    // A clock left from an earlier start would take off a second second on each tick.
    timeTimer_.Reset();
    timeTimer_ = TimerMgr::Instance().AddLoopTimer(1, {this, &FightLogic::UpdateTime});
    UpdateStaffSpeed();
    roomService_.AddOrderInterval();
    spawner_.Start();
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFightStart, LevelCompontents::Instance().CurLevel());
}

// Takes one second off per tick. Going from 6 to 5 plays the warning, once, because the test is
// for equality; going from 1 to 0 ends the level. Once the level is decided, ticks change nothing.
void FightLogic::UpdateTime() {
    if (!Undecided()) {
        return;
    }
    LevelCompontents& level = LevelCompontents::Instance();
    level.ChangeFightTime(-1);
    if (level.fightTime.Value() == kWarningSeconds) {
        SoundMgr::Instance().PlaySound(Sound::FiveSecondsLeft);
    }
    if (level.fightTime.Value() > 0) {
        return;
    }
    SoundMgr::Instance().PlaySound(Sound::TimeUp);
    if (level.HasComplateTarget()) {
        OnVictory();
        return;
    }
    // OnGuestLeave asks the spawner whether the guests are over, so the spawner forgets them
    // before they are sent away, and the level fails for time and not for guests.
    spawner_.ForgetGuests();
    EntityMgr::Instance().LeaveAllGuest();
    OnAttachFail(FailCondition::TimeOut);
}

// The spawner is told only while a level runs. If the last guest goes while a revive is awaited,
// the end is only noted in guestsOver_, so that the level is not decided a second time under the
// open offer.
void FightLogic::OnGuestLeave() {
    if (!fighting_ || !spawner_.OnGuestLeave()) {
        return;
    }
    if (awaitingRevive_) {
        guestsOver_ = true;
    } else {
        OnGuestsOver();
    }
}

void FightLogic::OnGuestsOver() {
    if (LevelCompontents::Instance().HasComplateTarget()) {
        OnVictory();
        return;
    }
    OnAttachFail(FailCondition::GuestOver);
    EntityMgr::Instance().LeaveAllGuest();
}

// Pauses are not counted: two calls in a row are undone by a single ResumeFight. The flag also
// keeps the entities from getting OnPause twice.
void FightLogic::PauseFight() {
    if (pause_) {
        return;
    }
    pause_ = true;
    TimerMgr::Instance().Pause();
    EntityMgr::Instance().PauseEntitys();
}

void FightLogic::ResumeFight() {
    if (!pause_) {
        return;
    }
    pause_ = false;
    TimerMgr::Instance().Resume();
    EntityMgr::Instance().ResumeEntitys();
}

// Holds only the clock and the spawner, while entities and other timers go on. It is independent
// of pause_, so ResumeFight does not clear pauseTimer_.
void FightLogic::PauseFightTime() {
    pauseTimer_ = true;
    timeTimer_.Pause();
    spawner_.Pause();
}

void FightLogic::ResumeFightTime() {
    pauseTimer_ = false;
    timeTimer_.Resume();
    spawner_.Resume();
}

void FightLogic::MoveTarget(Vec2 startPos, TargetTpye target) {
    // Targets that the current level does not ask for cause no signal, nor does anything outside a
    // running level.
    if (fighting_ && LevelCompontents::Instance().IsCurTarget(target)) {
        onMoveTarget.Emit(startPos, target);
    }
}

void FightLogic::ResetData() {
    // Cleared first, so that a guest who leaves during the cleanup is ignored by OnGuestLeave.
    fighting_ = false;
    awaitingRevive_ = false;
    pauseTimer_ = false;
    LevelCompontents::Instance().OnExitFight();

    timeTimer_.Reset();
    roomService_.Stop();
    spawner_.Stop();
    // Only hidden, so that a retry in the same scene can use the loaded node again; LeaveFight
    // releases it.
    disco_.Hide();

    EntityMgr::Instance().ResetCharacter();
    EntityMgr::Instance().ResetInstallation();
    // The warning may still be sounding if the level ends within its last seconds.
    SoundMgr::Instance().StopSoundById(Sound::FiveSecondsLeft);
}

void FightLogic::LeaveFight() {
    // From here on EnterLevel has to start the level anew and load the scene instead of treating
    // the call as a retry.
    inFightScene_ = false;
    disco_.Release();
    WindowMgr::Instance().CloseWin(WinName::Fight);
    SignComponent::Instance().UpdateSignStatus();
    // Spur levels skip the gift bag, the league and the win streak, and go straight to the hub.
    // The streak offer is asked for only after a level that was not won.
    if (const LevelCompontents& level = LevelCompontents::Instance(); !level.IsSpurLevel()) {
        GiftBagCompontent::Instance().OnLeaveFight();
        LeagueCompontent::Instance().OnLeaveFight();
        // The offer leads on to the hub by itself.
        if (!level.isVictory && WinStreakComponent::Instance().OfferToKeep()) {
            return;
        }
    }
    LevelMgr::Instance().EnterMain();
}

}  // namespace bellhop
