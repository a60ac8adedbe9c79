#pragma once

#include "level/installation/HotelInstallation.h"

namespace bellhop {

class SpineAniHandle;

/// A stage whose crowd and lights follow what its singer does.
class Arena : public HotelInstallation {
public:
    Arena(HotelInstallationModel& model, const HotelInstallationConf& conf);

    void OnSing();
    void OnSingerAngry();
    void OnSingerLeave();

    void OnFightStart() override;
    void OnPause() override;
    void OnClick(AttachControl& attacher) override;
    void OnGuestShowNeed(bool first) override;
    void OnGuestLeave() override;
    void ResetData() override;

private:
    void StopSong();

    /// Stops the song and dims the lights.
    void EndShow();

    /// The crowd.
    Weak<SpineAniHandle> qunZong_;
    Weak<SpineAniHandle> light_;
    TimerData songTimer_;
};

}  // namespace bellhop
