#pragma once

#include "level/installation/HotelInstallation.h"

namespace bellhop {

class SpineAniHandle;

/// The car park. Its barrier is open for as long as any car needs it.
class CarPack : public HotelInstallation {
public:
    CarPack(HotelInstallationModel& model, const HotelInstallationConf& conf);

    /// Every opening needs its closing.
    void OpenLanGan();
    void CloseLanGan();
    bool LanGanOpen() const { return openCount_ > 0; }

    /// The waiter has set off for here in a guest's car.
    void ExpectWaiter() { parking_ = Parking::UnderWay; }

    void OnFightStart() override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestArrived(Guest& guest) override;
    void OnGuestLeave() override;
    void ResetData() override;

private:
    /// The waiter's trip. He cannot be reset in the middle of it, so a reset is made up for at its end.
    enum class Parking { None, UnderWay, OutlastedLevel };

    void OnWaiterGetOff(Character& waiter);

    /// The barrier.
    Weak<SpineAniHandle> langan_;
    int openCount_ = 0;
    Parking parking_ = Parking::None;
};

}  // namespace bellhop
