/*
 * Holds the state and position of a channel; the sound itself is left to Audio. Play registers a
 * run there, and Audio::Update calls Advance only while the channel plays, so clip_ is set
 * whenever Advance runs.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace bellhop {

void AudioChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioChannel::SetVolume(float volume) {
    // The comparison is false for NaN, which therefore becomes 0.
    volume_ = volume > 0 ? std::min(volume, 1.0F) : 0;
}

void AudioChannel::Play() {
    if (!clip_) {
        return;
    }
    state_ = State::Playing;
    position_ = 0;
    looping_ = loop;
    // Must precede Add, which copies the number into the new voice.
    ++run_;
    Audio::Get().Add(*this);
}

void AudioChannel::Pause() {
    if (IsPlaying()) {
        state_ = State::Paused;
    }
}

void AudioChannel::Resume() {
    if (IsPaused()) {
        state_ = State::Playing;
    }
}

void AudioChannel::Stop() {
    state_ = State::Stopped;
    position_ = 0;
}

void AudioChannel::Advance(double seconds) {
    position_ += seconds;
    if (looping_) {
        // Keeps the overshoot: in a 2 s clip, 1.9 s plus 0.3 s gives 0.2 s.
        position_ = std::fmod(position_, clip_->Length());
    } else if (position_ >= clip_->Length()) {
        Stop();
    }
}

}  // namespace bellhop
