/*
 * Keeps two lists of ramps, weakenings and fades, and lowers the volumes step by step from Update.
 * A step stands for several frames, so each change is scaled up to match. Ramps end when they
 * reach their floor or when their channel is gone.
 */
#include "framework/audio/VolumeRamps.h"

#include <algorithm>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Time.h"

namespace bellhop {
namespace {

constexpr int kSkippedFrames = 3;
constexpr float kFadeFramesPerStep = kSkippedFrames + 1;
/// One frame short of the rhythm, so a weakening takes a third longer than its row says.
constexpr float kWeakenFramesPerStep = kSkippedFrames;

}  // namespace

void VolumeRamps::Weaken(AudioChannel& source, float delay, float duration, float minvolume) {
    const float floor = std::max(minvolume, 0.0F);
    // One second at 60 frames, from volume 1 to 0.4, loses 0.01 a frame, thus 0.03 a step over 20
    // steps. The minimum of one step's frames keeps a zero duration from dividing by zero.
    const float frames = std::max(duration * static_cast<float>(Time::Get().targetFrameRate), kWeakenFramesPerStep);
    weakenSounds_.push_back({&source, (source.Volume() - floor) / frames, delay, floor});
}

void VolumeRamps::FadeOut(AudioChannel& source, float seconds) {
    // Two fades on one channel would add up and silence it too early.
    std::erase_if(fadeOut_, [&](const Fade& fade) { return fade.source == &source; });
    fadeOut_.push_back({&source, seconds});
}

void VolumeRamps::Forget(const AudioChannel& source) {
    const auto onSource = [&](const auto& ramp) { return ramp.source == &source; };
    std::erase_if(weakenSounds_, onSource);
    std::erase_if(fadeOut_, onSource);
}

void VolumeRamps::Update() {
    if (updateInterval_ > 0) {
        --updateInterval_;
        return;
    }
    if (weakenSounds_.empty() && fadeOut_.empty()) {
        return;
    }
    updateInterval_ = kSkippedFrames;
    UpdateWeakening();
    UpdateFades();
}

void VolumeRamps::UpdateWeakening() {
    for (WeakenSound& weaken : weakenSounds_) {
        weaken.delay -= Time::Delta() * kWeakenFramesPerStep;
        if (weaken.source && weaken.delay <= 0) {
            weaken.source->SetVolume(weaken.source->Volume() - weaken.speed * kWeakenFramesPerStep);
        }
    }
    std::erase_if(weakenSounds_, [](const WeakenSound& weaken) {
        return !weaken.source || weaken.source->Volume() <= weaken.minvolume;
    });
}

void VolumeRamps::UpdateFades() {
    for (const Fade& fade : fadeOut_) {
        if (fade.source) {
            // Divides by `seconds`, which must be above zero. At 60 frames a second, a fade of 2
            // seconds loses 1/30 a step, so full volume lasts 30 steps, or 120 frames.
            fade.source->SetVolume(fade.source->Volume() - Time::Delta() * kFadeFramesPerStep / fade.seconds);
        }
    }
    std::erase_if(fadeOut_, [](const Fade& fade) { return !fade.source || fade.source->Volume() <= 0; });
}

}  // namespace bellhop
