#pragma once

#include "level/installation/HotelInstallation.h"

namespace bellhop {

/// A seat where a guest rests and orders without taking a room.
class PreCheckIn : public HotelInstallation {
public:
    PreCheckIn(HotelInstallationModel& model, const HotelInstallationConf& conf);

    void PlayIdle() override;
    void PlayWork() override;
    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestShowNeed(bool /*first*/) override { PlayIdle(); }
    void OnGuestReEnter() override { PlayWork(); }
};

}  // namespace bellhop
