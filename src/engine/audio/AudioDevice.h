#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace bellhop {

class AudioClip;

/// The sound card. It mixes any number of decoded clips and one streamed clip, each on a track of its own.
class AudioDevice {
public:
    /// Null, with a warning in the log, when there is no sound card.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// The clip's track, which stays taken until it is released; nothing when the clip cannot be decoded.
    std::optional<int> Start(const AudioClip& clip, bool loop, float volume);
    void Adjust(int track, float volume, bool paused);
    void Release(int track);

private:
    struct Samples;
    struct Stream;

    AudioDevice();
    std::optional<int> StartStream(const AudioClip& clip, bool loop, float volume);
    const Samples& Decode(const AudioClip& clip);
    int TakeTrack();

    std::map<std::filesystem::path, std::unique_ptr<Samples>> decoded_;
    std::unique_ptr<Stream> stream_;
    std::vector<bool> taken_;
};

}  // namespace bellhop
