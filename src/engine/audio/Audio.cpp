/*
 * Keeps one Voice for each run of a channel and makes the sound card follow it. AudioChannel::Play
 * adds the voice; each Update then advances the channels, drops ended voices and passes volume and
 * pause on to the device. Without a device the same steps run, only unheard.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace bellhop {

Audio::Audio(Output output)
    : deviceWanted_(output == Output::Deferred), device_(output == Output::Device ? AudioDevice::Open() : nullptr) {}

Audio::~Audio() = default;

void Audio::OpenDevice() {
    // Clearing the flag first means that the device is tried once, even if opening it fails.
    if (!std::exchange(deviceWanted_, false)) {
        return;
    }
    device_ = AudioDevice::Open();
    for (Voice& voice : voices_) {
        // A paused voice starts too; the next Update pauses its track.
        if (device_ && voice.begun && !Ended(voice)) {
            const AudioChannel& channel = *voice.channel;
            voice.track = device_->Start(*channel.Clip(), channel.looping_, channel.mute ? 0 : channel.Volume());
        }
    }
}

void Audio::Update() {
    for (const Voice& voice : voices_) {
        // A voice is not advanced in the Update that begins it, so its first frame starts at
        // position 0.
        if (voice.begun && !Ended(voice) && voice.channel->IsPlaying()) {
            voice.channel->Advance(Time::Delta());
        }
    }
    // Ended voices go first, so that new music finds the stream free.
    DropEndedVoices();
    for (Voice& voice : voices_) {
        if (device_) {
            SendToDevice(voice);
        }
        // Set after SendToDevice, which starts a track only for a voice that has not begun. A
        // voice paused before its first Update stays unbegun until it plays.
        voice.begun = voice.begun || voice.channel->IsPlaying();
    }
}

std::vector<std::string> Audio::Playing() const {
    std::vector<std::string> names;
    for (const Voice& voice : voices_) {
        if (!Ended(voice) && voice.channel->IsPlaying() && voice.channel->Volume() > 0) {
            names.push_back(voice.channel->Clip()->Name());
        }
    }
    return names;
}

bool Audio::Ended(const Voice& voice) {
    // When a channel in run 1 is played again, its run_ becomes 2: the old voice ends here
    // although the channel is playing, and the new one goes on.
    return !voice.channel || voice.channel->IsStopped() || voice.channel->run_ != voice.run;
}

void Audio::Add(AudioChannel& channel) {
    voices_.push_back({.channel = &channel, .run = channel.run_});
    ++started_[channel.Clip()->Name()];
}

void Audio::DropEndedVoices() {
    for (const Voice& voice : voices_) {
        if (voice.track && Ended(voice)) {
            device_->Release(*voice.track);
        }
    }
    std::erase_if(voices_, Ended);
}

void Audio::SendToDevice(Voice& voice) {
    const AudioChannel& channel = *voice.channel;
    const float volume = channel.mute ? 0 : channel.Volume();
    if (voice.track) {
        device_->Adjust(*voice.track, volume, channel.IsPaused());
    } else if (!voice.begun && channel.IsPlaying()) {
        // If the device gives no track, the voice runs on in silence; it is not tried again once
        // it has begun.
        voice.track = device_->Start(*channel.Clip(), channel.looping_, volume);
    }
}

}  // namespace bellhop
