#pragma once

#include "level/installation/Lodging.h"

namespace bellhop {

/// Where a guest sits and eats. It is laid while free, holds food while taken, and shows neither while dirty.
class DinnerTable : public Lodging {
public:
    DinnerTable(HotelInstallationModel& model, const HotelInstallationConf& conf) : Lodging(model, conf) {
        ShowLook(Look::Free);
    }

private:
    void ShowLook(Look look) final { ShowDoor(look == Look::Free, look == Look::Occupied); }
};

}  // namespace bellhop
