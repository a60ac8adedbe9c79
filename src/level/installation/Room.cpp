/*
 * Adds a door and a sleeper to Lodging. The base class decides when the look changes and calls
 * ShowLook; OnGuestInRoom then starts the sleep behind the closed door. HideSleepAni ends it when
 * the guest shows a need or the room becomes free or dirty.
 */
#include "level/installation/Room.h"

#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "level/installation/HotelInstallationModel.h"

namespace bellhop {
namespace {

constexpr std::string_view kSleepAni = "Assets/Prefabs/Scenes/Common/SleepAni.prefab";

}  // namespace

Room::Room(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : Lodging(model, conf), sleepPoint_(&model.Part("Sleep")) {
    // Lodging's constructor can't reach this class's ShowLook, so the starting look is set here.
    OpenDoor();
    ShowSleeper(false);
}

void Room::OnGuestInRoom(float sleepTime) {
    Lodging::OnGuestInRoom(sleepTime);
    ShowSleeper(true);
    sleep_.Show(kSleepAni, *sleepPoint_, {this, [](SpineAniHandle& zs) { zs.PlayAniByName("animation", true); }});
    // Drops an earlier timer, which could otherwise hide the effect too soon. The new timer ends
    // only the effect; the sleeper stays until HideSleepAni.
    sleepTimer_.Reset();
    sleepTimer_ = AddTimer(sleepTime, {&sleep_, &PooledEffect::Hide});
}

void Room::OnGuestArrived(Guest& guest) {
    Lodging::OnGuestArrived(guest);
    // A half-shown item is one that a waiter still has to deliver, so the door opens for it.
    if (HasHalfShowDrop()) {
        OpenDoor();
    }
}

void Room::OnGuestShowNeed(bool first) {
    Lodging::OnGuestShowNeed(first);
    OpenDoor();
    HideSleepAni();
}

void Room::ShowLook(Look look) {
    const bool closed = look == Look::Occupied;
    ShowDoor(closed, closed);
    if (!closed) {
        HideSleepAni();
    }
}

void Room::ShowSleeper(bool show) {
    if (Node* sleeper = sleepPoint_->Find("sleeper")) {
        sleeper->SetActive(show);
    }
}

void Room::HideSleepAni() {
    sleepTimer_.Reset();
    sleep_.Hide();
    ShowSleeper(false);
}

}  // namespace bellhop
