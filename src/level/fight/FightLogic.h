#pragma once

#include "engine/core/Signal.h"
#include "engine/math/Vec2.h"
#include "framework/core/Singleton.h"
#include "framework/time/TimerData.h"
#include "level/config/FailCondition.h"
#include "level/config/LevelItemType.h"
#include "level/config/TargetTpye.h"
#include "level/fight/DiscoEffect.h"
#include "level/fight/GuestSpawner.h"
#include "level/fight/RoomService.h"
#include "level/progress/ReliveDataConfig.h"

namespace bellhop {

class Guest;
class HotelInstallation;

/// Takes a level (a "fight") from the play button to its end. The level's numbers are in LevelCompontents.
///
///     hub -> EnterLevel -> OnEnterFight -> OnTargetShowEnd -> OfficiallBegin -> running
///     running -> OnVictory | OnAttachFail | OnExit
///     OnAttachFail -> OnReLive (running again) | OnCanelReive
///     ended -> LeaveFight (hub) | EnterLevel (retry)
class FightLogic : public Singleton<FightLogic> {
public:
    /// Starts the current main level, from the hub or as a retry. False when it cannot start.
    bool EnterLevel();

    /// Starts the current spur level for one ticket. False without one, and at the end of the road.
    bool EnterSpuerLevel();

    /// The camera has arrived in the level.
    void OnEnterFight();

    /// The target banner is done, or was skipped.
    void OnTargetShowEnd(bool isRetry);

    /// Starts the clock, the installations, room service and the guests.
    void OfficiallBegin();

    /// Stops and restarts everything in the level.
    void PauseFight();
    void ResumeFight();

    /// Stops and restarts only the clock and the arrival of guests, for the guide.
    void PauseFightTime();
    void ResumeFightTime();

    /// A counted guest has left of its own accord. The last one ends the level.
    void OnGuestLeave();

    /// The room-service order of a guest who has just woken up; 0 when none is waiting.
    int GetFoodOrder() { return roomService_.GetFoodOrder(); }

    /// Books what a guest pays at check-in or check-out.
    void CalculateRoomInCome(HotelInstallation& room, Guest& guest, bool checkIn);

    /// Books what a guest pays for a need that was served.
    void CalculateFoodInCome(int food, Guest& guest);

    /// Applies a booster to the running level.
    void UesItem(LevelItemType booster);

    /// Flies the target's icon from a point in the world to the HUD, if `target` is what the level asks for.
    void MoveTarget(Vec2 startPos, TargetTpye target);

    /// Wins the level, unless it has ended or failed already.
    void OnVictory();

    /// Pauses the level and offers a revive, unless it has ended or failed already.
    void OnAttachFail(FailCondition condition);
    void OnReLive(ReliveType type);

    /// The revive was refused or not offered: the level is lost.
    void OnCanelReive();

    /// Quits the running level as a loss.
    void OnExit();

    /// Goes back to the hub from a level that has ended.
    void LeaveFight();

    /// The hotel is in level view, whether or not a level runs.
    bool InFighScene() const { return inFightScene_; }

    /// A level has begun and not ended. It may be paused.
    bool Fighting() const { return fighting_; }
    bool Pause() const { return pause_; }

    /// A level has begun, has not ended and is not paused.
    bool Running() const { return fighting_ && !pause_; }

    /// The guide has stopped the clock.
    bool PauseTimer() const { return pauseTimer_; }

    /// The guests now arriving were granted by a revive.
    bool ReliveGuest() const { return spawner_.ReliveGuest(); }

    /// Asks the HUD to fly the target's icon from a point in the world.
    Signal<Vec2, TargetTpye> onMoveTarget;

private:
    /// The level has begun, and has neither ended nor a failure waiting for the player's answer.
    bool Undecided() const { return fighting_ && !awaitingRevive_; }

    void ReleaseStalePause();
    void EnterScene();
    void ShowTarget(bool isRetry);
    void UpdateTime();
    void OnGuestsOver();
    void ResetData();

    void PlayVictoryAni();
    void ChangeOutDataOnVictory();
    /// The result window's bonuses, and on a hard level its doubling of them and of the level's `gold`, paid with the
    /// victory so that they are saved with it.
    void PayVictoryBonuses(int gold);
    void PlayFailAni();
    void ShowDefeat();
    void ChangeOutDataOnFail();

    void CalculatePatienceGold(int gold, Guest& guest);
    void UpdateStaffSpeed();
    void CleanAll();
    void GrantReviveBoosters(const ReliveDataConfig& offer, ReliveType type);

    /// Applies the booster of a "levelitem" row for free, if there is such a row.
    void GrantBooster(int levelItemId);

    GuestSpawner spawner_;
    RoomService roomService_;
    DiscoEffect disco_;
    TimerData timeTimer_;
    bool inFightScene_ = false;
    bool fighting_ = false;
    bool pause_ = false;
    bool pauseTimer_ = false;
    bool awaitingRevive_ = false;
    /// The last guest left while a failure was waiting for the player's answer.
    bool guestsOver_ = false;
};

}  // namespace bellhop
