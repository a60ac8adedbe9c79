#pragma once

#include "level/installation/HotelInstallation.h"

namespace bellhop {

/// The post where guests hand their cars to the waiter, who drives them to the car park.
class Valet : public HotelInstallation {
public:
    using HotelInstallation::HotelInstallation;

    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestArrived(Guest& guest) override;
};

}  // namespace bellhop
