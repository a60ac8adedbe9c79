#pragma once

#include "level/installation/DropOffShow.h"
#include "level/installation/HotelInstallation.h"
#include "level/installation/PooledEffect.h"

namespace bellhop {

class SpineAniHandle;
class SpriteRenderer;

/// The state of a room or a dinner table.
enum class RoomStatus {
    /// Free and clean.
    Idle,
    /// Lit green as a choice for the guest at the desk.
    StandBy,
    /// Its guest shows a need.
    Wait,
    /// Dirty.
    Clean,
    Busy,
};

/// What rooms and dinner tables share: they are given out at the desk, served, left dirty and cleaned.
class Lodging : public HotelInstallation {
public:
    Lodging(HotelInstallationModel& model, const HotelInstallationConf& conf);

    /// The player starts choosing a place for the guest at the desk: lights up green if free, and red if not.
    void OnGuestCheckIn();
    void HideCheckIn();

    /// The player has chosen this one.
    void OnGuestCheckedIn() { CloseDoor(); }

    /// The guest settles down for that many seconds.
    virtual void OnGuestInRoom(float sleepTime);

    /// Frees it without dirt, because its guest was sent away before getting here.
    void Release();

    /// The clean-all booster.
    void AutoClean();
    bool IsDirty() const { return roomStatus == RoomStatus::Clean; }

    void ShowDropOff(int dropid, bool half) { dropOffShow_.Show(dropid, half); }
    void HideDropOff() { dropOffShow_.Hide(); }
    bool HasHalfShowDrop() const { return dropOffShow_.HasHalfShow(); }
    bool HasShowDrop() const { return dropOffShow_.HasShow(); }
    int GetDropId() const { return dropOffShow_.GetShowId(); }

    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attacher) override;
    void OnGuestArrived(Guest& guest) override;
    void OnGuestShowNeed(bool first) override;
    void OnGuestLeave() override;
    void OnThingMakeEnd() override;
    void ResetData() override;

    RoomStatus roomStatus = RoomStatus::Idle;

protected:
    enum class Look { Free, Occupied, Dirty };

    /// Shows the parts that differ between a room and a table.
    virtual void ShowLook(Look look) = 0;

    /// Shows or hides the two parts that a room and a table each use in their own way.
    void ShowDoor(bool door, bool card);

private:
    void CloseDoor();
    void BecomeFree();
    void ShowGreenCheckIn();
    void ShowRedCheckIn();
    void ShowDirt();
    void ShowDirtBubble(bool show);

    void StartCleaning(Character& waiter, const AttachControl& stop);
    void Cleaned();
    void ShowCleanedEffect();
    void DeliverDropOff(Character& waiter, const AttachControl& stop);

    Weak<SpriteRenderer> tipLight_;
    Weak<SpineAniHandle> objInRoom_;
    Weak<Node> door_;
    Weak<Node> objDoorCard_;
    Weak<Node> objClean_;
    DropOffShow dropOffShow_;
    PooledEffect cleanEffect_;
    PooledEffect cleanedEffect_;
    bool autoClean_ = false;
};

}  // namespace bellhop
