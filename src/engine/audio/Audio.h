#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Weak.h"

namespace bellhop {

class AudioChannel;
class AudioDevice;

/// Moves every playing AudioChannel on by frame time and, where there is a sound card, makes it heard.
class Audio : public Service<Audio> {
public:
    /// `Deferred` waits for OpenDevice: looking for a sound card can take a tenth of a second, which the first frame
    /// should not wait for.
    enum class Output { None, Device, Deferred };

    /// When the device cannot be opened that is logged, and the service runs as with `Output::None`.
    explicit Audio(Output output = Output::None);
    ~Audio();

    /// Call once a frame, after the game's updates, so that a sound is heard in the frame that starts it.
    void Update();

    bool HasDevice() const { return device_ != nullptr; }

    /// Opens the device that `Output::Deferred` put off, once; what is playing by then is heard from its start.
    void OpenDevice();

    /// The names of the clips that are playing, oldest first: muted ones included, as the switch may unmute them, but
    /// not those faded out, which play on at no volume.
    std::vector<std::string> Playing() const;

    /// How often each clip has been started, by name.
    const std::map<std::string, int>& Started() const { return started_; }
    void ForgetStarted() { started_.clear(); }

private:
    friend class AudioChannel;

    /// One run of a channel, from Play until it ends.
    struct Voice {
        Weak<AudioChannel> channel;
        int run = 0;
        bool begun = false;
        std::optional<int> track;
    };

    static bool Ended(const Voice& voice);
    void Add(AudioChannel& channel);
    void DropEndedVoices();
    void SendToDevice(Voice& voice);

    bool deviceWanted_ = false;
    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::map<std::string, int> started_;
};

}  // namespace bellhop
