#pragma once

#include <vector>

#include "engine/core/Weak.h"

namespace bellhop {

class AudioChannel;

/// Lowers the volume of channels over time. While anything ramps, the work is done on every fourth frame.
class VolumeRamps {
public:
    /// After `delay` seconds, takes the channel from its present volume to `minvolume` in about `duration` seconds.
    void Weaken(AudioChannel& source, float delay, float duration, float minvolume);

    /// Lowers the channel at a pace that takes full volume to silence in `seconds`. It goes on playing, unheard.
    void FadeOut(AudioChannel& source, float seconds);

    /// Ends the channel's ramps, so that they do not reach the next sound that it plays.
    void Forget(const AudioChannel& source);

    void Update();

private:
    struct WeakenSound {
        Weak<AudioChannel> source;
        /// Volume lost per frame at the target frame rate.
        float speed = 0;
        float delay = 0;
        float minvolume = 0;
    };

    struct Fade {
        Weak<AudioChannel> source;
        float seconds = 0;
    };

    void UpdateWeakening();
    void UpdateFades();

    std::vector<WeakenSound> weakenSounds_;
    std::vector<Fade> fadeOut_;
    int updateInterval_ = 0;
};

}  // namespace bellhop
