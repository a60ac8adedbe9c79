#pragma once

#include "level/installation/Lodging.h"

namespace bellhop {

/// Where a guest sleeps behind a closed door, which opens whenever something is wanted.
class Room : public Lodging {
public:
    Room(HotelInstallationModel& model, const HotelInstallationConf& conf);

    void OnGuestInRoom(float sleepTime) override;
    void OnGuestArrived(Guest& guest) override;
    void OnGuestShowNeed(bool first) override;

private:
    void ShowLook(Look look) override;
    void OpenDoor() { ShowDoor(false, false); }
    void ShowSleeper(bool show);
    void HideSleepAni();

    Weak<Node> sleepPoint_;
    PooledEffect sleep_;
    TimerData sleepTimer_;
};

}  // namespace bellhop
