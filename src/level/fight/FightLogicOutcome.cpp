// How a level ends: victory, failure with its revive, defeat, and quitting.

#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/time/TimerMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/LevelConf.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Character.h"
#include "level/windows/LevelConditions.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/winstreak/WinStreakComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/giftbag/GiftBagCompontent.h"
#include "shop/savingpot/SavingPotComponent.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Seconds that the staff cheer or mope before the next window opens.
constexpr float kOutcomeSeconds = 3;

// Call this before ResetData, in every ending.
void ReportOutcome(LevelReport outcome) {
    DataCollectMgr::Instance().CollectLevelData(outcome, LevelCompontents::Instance().FightDur());
}

void SendEveryGuestAway() {
    EntityMgr::Instance().LeaveAllGuest();
    EntityMgr::Instance().LeaveLevelEndGuest();
}

/// Has the staff play an animation while input is blocked, and then goes on with `next`.
void PlayOutcome(std::string_view animation, bool byScale, const Action& next) {
    // Either role may be missing. The looping idle is queued behind the animation, so the staff do
    // not freeze on its last frame.
    for (const ActorType role : {ActorType::Waiter, ActorType::Receptionist}) {
        if (Character* staff = EntityMgr::Instance().GetCharacter(role)) {
            staff->PlayAni(animation);
            staff->AddAni(AniName::idle, nullptr, /*loop=*/true);
        }
    }
    WindowMgr::Instance().SetClickStatus(false);
    const auto finish = [next] {
        // Input is given back before `next` runs, so that a window opened by it can be clicked at
        // once.
        WindowMgr::Instance().SetClickStatus(true);
        next();
    };
    TimerMgr::Instance().AddTimer(kOutcomeSeconds, {kUnowned, finish}, byScale);
}

}  // namespace

void FightLogic::OnVictory() {
    // A failure that still waits for the player's answer also blocks the victory, so the two
    // outcomes cannot both be booked.
    if (!Undecided()) {
        return;
    }
    SendEveryGuestAway();
    SoundMgr::Instance().PlaySound(Sound::Victory);
    // The report reads the statistics that ResetData clears.
    ReportOutcome(LevelReport::Win);
    ResetData();
    // Must come before ChangeOutDataOnVictory: PayVictoryBonuses looks up CurLevel() - 1 as the
    // level won, which relies on the current level having moved on.
    LevelCompontents::Instance().OnVictory();
    PlayVictoryAni();
    ChangeOutDataOnVictory();
}

void FightLogic::PlayVictoryAni() {
    PlayOutcome(AniName::win, /*byScale=*/true, {this, [] { WindowMgr::Instance().OpenWin(WinName::FightResult); }});
}

void FightLogic::ChangeOutDataOnVictory() {
    const int earned = LevelCompontents::Instance().ResultGolds();
    // The costume's bonus is worked out from the earned gold and becomes part of `gold`, so a hard
    // level doubles it as well.
    const int gold = earned + DressedCompontents::Instance().ResultGoldBonus(earned);
    ItemComponent::Instance().AddItemNum(ItemId::Gold, gold);
    PayVictoryBonuses(gold);
    // A spur level has its gold and bonuses by now, but does not advance the win tasks or the
    // saving pot.
    if (LevelCompontents::Instance().IsSpurLevel()) {
        return;
    }
    TaskComponent& tasks = TaskComponent::Instance();
    tasks.OnLevelGold(gold);
    tasks.TaskComplate(TaskType::WinLevel);
    tasks.TaskComplate(TaskType::WinLevelInHotel, LevelCompontents::Instance().CurChapter());
    tasks.UpdateMainTask();
    SavingPotComponent::Instance().StartSavingPot();
    SavingPotComponent::Instance().AddDiamon();
}

void FightLogic::PayVictoryBonuses(int gold) {
    const auto pay = [](int sum) {
        // Sums of zero or less are neither paid nor counted for the tasks.
        if (sum > 0) {
            ItemComponent::Instance().AddItemNum(ItemId::Gold, sum);
            TaskComponent::Instance().OnLevelGold(sum);
        }
    };
    const LevelConf* won = HotelConfigHepler::Instance().GetLevelConf(LevelCompontents::Instance().CurLevel() - 1);
    const int bonus = VictoryBonusGold(won);
    pay(bonus);
    DataCollectMgr::Instance().CollectResourceGet(ItemComponent::Instance().ChapterGoldId(), bonus, "战斗结算",
                                                  "战斗结算金币奖励");
    if (won && won->IsHard()) {
        // The caller has already paid `gold`, and `bonus` went out above, so paying both once more
        // makes the double. With gold 220 and bonus 50, the payments are 220, 50 and 270, together
        // 540.
        pay(gold + bonus);
    }
}

void FightLogic::OnAttachFail(FailCondition condition) {
    if (!Undecided()) {
        return;
    }
    // From here on Undecided() is false, so neither a victory nor a second failure gets through
    // until the player answers.
    awaitingRevive_ = true;
    // Cleared so that it can only tell of a last guest who leaves during this wait.
    guestsOver_ = false;
    PauseFight();
    LevelCompontents& level = LevelCompontents::Instance();
    ++level.failNum;
    // Set before the window opens. Both answers read it later: OnReLive to pick the offer,
    // OnCanelReive to pick the way the defeat is shown.
    level.failReason = condition;
    WindowMgr::Instance().OpenWin(WinName::ReLive);
}

void FightLogic::OnReLive(ReliveType type) {
    // Reads and clears the flag in one step. A repeated answer finds it false and changes nothing,
    // and the level counts as undecided again before anything below can end it.
    if (!std::exchange(awaitingRevive_, false)) {
        return;
    }
    LevelCompontents& level = LevelCompontents::Instance();
    level.Relive();
    SoundMgr::Instance().PlaySound(Sound::Revive);
    ResumeFight();

    const ReliveDataConfig& offer = level.ReliveCf(level.failReason);
    GrantReviveBoosters(offer, type);
    // Only a failure that is not a condition failure gets more time and guests. After a condition
    // failure the clock and the arrivals go on as they were, with just the boosters granted.
    if (!IsConditionFailure(level.failReason)) {
        level.ChangeFightTime(offer.AddedSeconds(type));
        // Must precede RestartAfterRevive, which lets a guest in at once and takes a counted one
        // off this number: 0 left plus 3 added becomes 2 after the first.
        level.ChangeGuestNum(offer.AddedGuests(type));
        SoundMgr::Instance().StopSoundById(Sound::FiveSecondsLeft);
        spawner_.RestartAfterRevive();
    } else if (guestsOver_) {
        // The end of the guests came while the failure was pending. No further guest will leave to
        // trigger it again, so it is caught up on here.
        OnGuestsOver();
    }
}

void FightLogic::OnCanelReive() {
    if (!awaitingRevive_) {
        return;
    }
    ReportOutcome(LevelReport::Fail);
    SoundMgr::Instance().PlaySound(Sound::Defeat);
    // Reads IsSpurLevel and books the loss while the level's data still stands, hence ahead of
    // ResetData.
    ChangeOutDataOnFail();
    ResetData();
    // Lifts the pause that OnAttachFail set, before guests are sent off and the staff animate.
    ResumeFight();

    EntityMgr& entities = EntityMgr::Instance();
    // A condition failure clears the hotel and shows the defeat at once. Otherwise the staff mope
    // first, and the defeat follows after kOutcomeSeconds.
    if (IsConditionFailure(LevelCompontents::Instance().failReason)) {
        entities.LeaveAllGuest();
        entities.ResetInstallation();
        entities.LeaveLevelEndGuest();
        ShowDefeat();
    } else {
        PlayFailAni();
        entities.LeaveLevelEndGuest();
    }
}

void FightLogic::PlayFailAni() {
    PlayOutcome(AniName::lose, /*byScale=*/false, {this, &FightLogic::ShowDefeat});
}

void FightLogic::ShowDefeat() {
    // A spur level has no failure window and returns straight to the hub.
    if (LevelCompontents::Instance().IsSpurLevel()) {
        LeaveFight();
    } else {
        WindowMgr::Instance().OpenWin(WinName::Fail);
    }
}

void FightLogic::OnExit() {
    // Tests fighting_ rather than Undecided(), so quitting also works while a revive is on offer.
    if (!fighting_) {
        return;
    }
    ReportOutcome(LevelReport::Quit);
    ChangeOutDataOnFail();
    // The level may be paused when the player quits, so it is resumed before the guests are told
    // to go.
    ResumeFight();
    SendEveryGuestAway();
    ResetData();
    LeaveFight();
}

// Shared by a refused revive and by quitting, so both cost the same. A main level takes one
// energy, ends the win streak and counts as a failure; a spur level has only its own handling.
void FightLogic::ChangeOutDataOnFail() {
    LevelCompontents& level = LevelCompontents::Instance();
    if (level.IsSpurLevel()) {
        level.OnSpureLevelFail();
        return;
    }
    ++GiftBagCompontent::Instance().levelFailNum;
    TaskComponent::Instance().TaskComplate(TaskType::LoseLevel);
    ItemComponent::Instance().SubItem(ItemId::Energy, 1);
    WinStreakComponent::Instance().ResetWinStreakCount();
    level.SaveLevelFailNum(1);
}

}  // namespace bellhop
