/*
 * Loops one of two animations, idle at first and whenever a guest shows a need, and passes taps on
 * to the base class only while a guest is waiting.
 */
#include "level/installation/PreCheckIn.h"

#include "level/entity/AniName.h"

namespace bellhop {

PreCheckIn::PreCheckIn(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : HotelInstallation(model, conf) {
    PlayAni(AniName::idle, {}, true);
}

void PreCheckIn::PlayIdle() {
    HotelInstallation::PlayIdle();
    PlayAni(AniName::idle, {}, true);
}

void PreCheckIn::PlayWork() {
    HotelInstallation::PlayWork();
    PlayAni("idle_char", {}, true);
}

void PreCheckIn::OnClick(AttachControl& attacher) {
    if (WaitingGuest(attacher)) {
        HotelInstallation::OnClick(attacher);
    }
}

void PreCheckIn::OnCharacterArrived(Character& character, AttachControl& attach) {
    // The guest is looked up again on arrival, as things may have changed since the tap.
    ServeFromHand(character, WaitingGuest(attach), attach);
}

}  // namespace bellhop
