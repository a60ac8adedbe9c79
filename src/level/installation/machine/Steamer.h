#pragma once

#include "level/installation/machine/Machine.h"

namespace bellhop {

/// Steams one portion for each charge that the receptionist adds; the waiter collects them.
class Steamer : public Machine {
public:
    Steamer(HotelInstallationModel& model, const HotelInstallationConf& conf);

    /// Starts adding a charge and runs `action` when it is in. False when the steamer is full.
    bool AddFire(Action action);

    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attacher) override;
    void MakeFood(Action action = {}) override;
    void OnThingMakeEnd() override {}
    void ResetData() override;

private:
    void OnAddEnd();
    void OnShowEnd();

    // The clocks only show the time: the timers keep it, and the tutorial neither freezes nor hurries them.
    MakeProgress addProgress_;
    MakeProgress showProgress_;
    TimerData addTimer_;
    TimerData showTimer_;
    /// Charges that have yet to become portions.
    int curCanMakeNum_ = 0;
};

}  // namespace bellhop
