#pragma once

#include "framework/time/TimerData.h"
#include "level/config/HotelInstallationConf.h"
#include "level/entity/Entity.h"
#include "level/installation/MakeProgress.h"

namespace bellhop {

class AttachControl;
class Character;
class Guest;
class HotelInstallationModel;

/// A fixed thing of a hotel that guests visit or staff work at. Its scene data is in its model.
class HotelInstallation : public Entity {
public:
    /// Constructors throw ContentError when the model lacks a part that their class needs.
    HotelInstallation(HotelInstallationModel& model, const HotelInstallationConf& conf);

    int ThingId() const { return curConf.id; }
    HotelInstallationType InstallationType() const { return curConf.installationType; }
    int GetLv() const { return curLv; }

    /// Seconds of a guest's first patience gear here.
    float GetWaitTime() const;

    /// Seconds that one making takes, with costumes, boosters and the tutorial's speed.
    float GetWorkTime() const;
    int GetGolds() const;
    int GetCheckGold(bool checkIn) const;

    /// A level begins: takes over a new unlock or upgrade.
    virtual void OnFightStart();

    /// Takes over the saved upgrade level; true when that is a change.
    virtual bool UpLv();

    virtual void PlayIdle();
    virtual void PlayWork();

    /// A tap on one of its stops.
    virtual void OnClick(AttachControl& attacher);

    /// The waiter has reached one of its stops.
    virtual void OnCharacterArrived(Character& /*character*/, AttachControl& /*attach*/) {}

    /// A guest has reached the head of one of its stops.
    virtual void OnGuestArrived(Guest& /*guest*/) {}
    virtual void OnGuestLeave() {}
    virtual void OnGuestShowNeed(bool /*first*/) {}

    /// The guest goes on to a further need of the same visit, or gives one up.
    virtual void OnGuestReEnter() {}

    /// Works for the work time, and then runs `action`.
    virtual void MakeFood(Action action = {});
    virtual void OnThingMakeEnd();

    /// The hotel is being torn down.
    virtual void OnDestory() {}

    void ChangeGuideSpeed(float sc) override;
    void ResetData() override;

    Weak<HotelInstallationModel> thingModel;
    const HotelInstallationConf& curConf;
    int curLv = 1;
    bool unLock = false;
    bool working = false;

protected:
    /// What a level's start has found.
    enum class Growth { StillLocked, Unlocked, Upgraded, Unchanged };

    /// Begins a level by taking over an unlock or an upgrade, with its effect.
    Growth Grow();

    /// Runs the action once the level-up effect is over, unless a reset comes first.
    void AfterLevelUpEffect(Action action);

    /// Queues the tap for the model's member of staff, if the queue has room.
    void AddCharacterMoveEvent(AttachControl& attacher);

    /// Starts the work clock and leaves `onMakeEnd_` as it is.
    void ShowMakeProGress();

    /// The stop's front guest if it waits to be served, or null.
    static Guest* WaitingGuest(const AttachControl& stop);

    /// Has the waiter give the guest what it asks for, or say that he lacks it. Without a guest he goes on.
    static void ServeFromHand(Character& waiter, Guest* guest, const AttachControl& stop);

    Action onMakeEnd_;
    MakeProgress makeProgress_;
    /// True from a reset to the start of the next level.
    bool needReset_ = false;

private:
    float BaseWorkTime() const;

    TimerData levelUpTimer_;
};

}  // namespace bellhop
