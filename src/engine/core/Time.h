#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Service.h"

namespace bellhop {

/// Frame time and the wall clock. Nothing else in the game reads the system's clocks, so a run can be repeated exactly
/// and can go faster than real time.
class Time : public Service<Time> {
public:
    static constexpr float kMaxDelta = 1.0F / 3.0F;
    static constexpr float kFixedDelta = 0.02F;

    /// `unixStart` is the device's clock at launch, in seconds since 1970.
    explicit Time(double unixStart = 0) : unixStart_(unixStart) {}

    /// Seconds that the current frame covers, at most kMaxDelta, so that movement and drawing never leap after a hitch.
    static float Delta() { return Get().delta_; }

    /// Seconds that the current frame really covers, however long; what the game's timers count.
    static float RealDelta() { return Get().realDelta_; }

    /// Real seconds since launch, a sleep of the machine included; monotonic, and not capped as Delta is.
    static double SinceStart() { return Get().sinceStart_; }

    /// The device's clock, in seconds since 1970: its calendar at launch and the real time since, whatever the user has
    /// set it to since.
    static double UnixNow() { return Get().unixStart_ + SinceStart(); }

    static std::int64_t Frame() { return Get().frame_; }

    /// Begins a frame that comes `seconds` after the previous one.
    void Advance(double seconds) {
        realDelta_ = static_cast<float>(seconds);
        delta_ = std::min(realDelta_, kMaxDelta);
        sinceStart_ += seconds;
        ++frame_;
    }

    /// Lets `seconds` go by between frames without a frame's counting them.
    void Pass(double seconds) { sinceStart_ += seconds; }

    int targetFrameRate = 60;

private:
    double unixStart_;
    double sinceStart_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace bellhop
