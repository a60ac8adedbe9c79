#pragma once

#include <memory>

#include "engine/core/Tracked.h"

namespace bellhop {

class AudioClip;

/// Plays one clip at a time. Its state follows frame time, not the sound card, so it is the same with and without
/// one. Destroying a channel ends its sound.
class AudioChannel : public Tracked {
public:
    const AudioClip* Clip() const { return clip_.get(); }
    /// Stops whatever was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float Volume() const { return volume_; }
    /// Kept between 0 and 1.
    void SetVolume(float volume);

    /// Starts the clip from its beginning; `loop` is read at this moment.
    void Play();
    void Pause();
    void Resume();
    void Stop();

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }

    /// Seconds into the clip; 0 once it has finished or been stopped.
    double Position() const { return position_; }

    bool loop = false;
    bool mute = false;

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    void Advance(double seconds);

    std::shared_ptr<const AudioClip> clip_;
    State state_ = State::Stopped;
    float volume_ = 1;
    double position_ = 0;
    bool looping_ = false;
    /// Counts the calls of Play, which tells one run of the channel from the next.
    int run_ = 0;
};

}  // namespace bellhop
