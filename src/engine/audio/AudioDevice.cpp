/*
 * Plays clips through SDL_mixer. Start gives an MP3 to the mixer's single music stream if that is
 * free; other clips, and further MP3s, are decoded whole and play on numbered channels. The track
 * it returns is the handle for Adjust and Release. A track stays taken until Release, even when
 * its sound has run out.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace bellhop {
namespace {

/// The rate of the shipped files. Any conversion is left to the device, past the point where loops are joined.
constexpr int kMixRate = 44100;
constexpr int kStereo = 2;
/// About 23 ms: a tap still feels answered at once, and a busy machine does not crackle.
constexpr int kBufferSamples = 1024;
// Below the channel numbers, which start at 0, so it cannot clash with one.
constexpr int kStreamTrack = -1;
constexpr int kForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. The input must not be negative, as
// SDL_mixer takes a negative volume as a query and sets nothing.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Error(fmt::format("{}: cannot be played: {}", clip.File().string(), Mix_GetError()));
}

}  // namespace

struct AudioDevice::Samples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

struct AudioDevice::Stream {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (initialised && Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0) {
        // Loading the decoder now keeps it out of the frame in which the first music starts.
        Mix_Init(MIX_INIT_MP3);
        return std::unique_ptr<AudioDevice>(new AudioDevice);
    }
    Log::Warning(fmt::format("No sound card could be opened ({}); the game goes on without sound.", SDL_GetError()));
    // Undoes the initialisation when only the mixer failed to open.
    if (initialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    // Music and chunks must be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    stream_.reset();
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> AudioDevice::Start(const AudioClip& clip, bool loop, float volume) {
    if (clip.Streamed() && !stream_) {
        return StartStream(clip, loop, volume);
    }
    Mix_Chunk* chunk = Decode(clip).chunk.get();
    if (!chunk) {
        return std::nullopt;
    }
    const int track = TakeTrack();
    // Set before playing, so the sound does not start at the volume that the track's last user
    // left behind.
    Mix_Volume(track, MixVolume(volume));
    Mix_PlayChannel(track, chunk, loop ? kForever : 0);
    return track;
}

void AudioDevice::Adjust(int track, float volume, bool paused) {
    // This case must be handled first: SDL_mixer takes channel -1 to mean all channels, so passing
    // it on would change every sound.
    if (track == kStreamTrack) {
        Mix_VolumeMusic(MixVolume(volume));
        if (paused != (Mix_PausedMusic() != 0)) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        }
        return;
    }
    Mix_Volume(track, MixVolume(volume));
    if (paused != (Mix_Paused(track) != 0)) {
        paused ? Mix_Pause(track) : Mix_Resume(track);
    }
}

void AudioDevice::Release(int track) {
    if (track == kStreamTrack) {
        // Freeing the music also stops it, and leaves the stream open to the next MP3.
        stream_.reset();
        return;
    }
    Mix_HaltChannel(track);
    // The number can be used again, while the decoded samples stay in decoded_ for the next start.
    taken_[track] = false;
}

std::optional<int> AudioDevice::StartStream(const AudioClip& clip, bool loop, float volume) {
    auto stream = std::make_unique<Stream>();
    stream->music.reset(Mix_LoadMUS(clip.File().c_str()));
    Mix_VolumeMusic(MixVolume(volume));
    if (!stream->music || Mix_PlayMusic(stream->music.get(), loop ? kForever : 0) != 0) {
        ReportUnplayable(clip);
        return std::nullopt;
    }
    // Stored only on success, so a file that fails leaves the stream free.
    stream_ = std::move(stream);
    return kStreamTrack;
}

const AudioDevice::Samples& AudioDevice::Decode(const AudioClip& clip) {
    // The entry is made even when decoding fails. Its null chunk then makes later starts fail
    // quietly, without reading the file or logging the error again.
    std::unique_ptr<Samples>& samples = decoded_[clip.File()];
    if (!samples) {
        samples = std::make_unique<Samples>();
        samples->chunk.reset(Mix_LoadWAV(clip.File().c_str()));
        if (!samples->chunk) {
            ReportUnplayable(clip);
        }
    }
    return *samples;
}

int AudioDevice::TakeTrack() {
    // Takes the lowest free number: 1 if only track 1 of three is free. With none free, the search
    // ends at the size of taken_, which is the next new number.
    const int track = static_cast<int>(std::find(taken_.begin(), taken_.end(), false) - taken_.begin());
    if (track == std::ssize(taken_)) {
        taken_.push_back(false);
        // Keeps the mixer's channel count equal to the size of taken_.
        Mix_AllocateChannels(track + 1);
    }
    taken_[track] = true;
    return track;
}

}  // namespace bellhop
