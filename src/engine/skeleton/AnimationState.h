#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Signal.h"
#include "engine/skeleton/Rig.h"

namespace bellhop {

/// One playing of an animation on a track.
struct TrackEntry {
    /// The animation's name; empty for the empty animation.
    std::string Name() const { return animation ? animation->name : std::string(); }

    /// Null for the empty animation, which keys nothing.
    const RigAnimation* animation = nullptr;
    bool loop = false;
    /// Seconds over which it fades in from what played before.
    float mix = 0;
    /// Seconds played so far.
    float time = 0;
    /// Runs when the animation reaches its end; a looping one does so every time round.
    Callback<TrackEntry&> onComplete;
};

/// What a rig is playing: numbered tracks, each with a current animation and a queue. A higher track overrides the
/// properties that it keys. Advancing only keeps time; a pose is worked out when somebody asks for one.
class AnimationState {
public:
    /// Starts afresh with `rig`, which may be null. Only the listeners of `onEvent` stay.
    void Reset(std::shared_ptr<const Rig> rig);

    /// Plays an animation in place of the track's current one and its queue. An unknown name is logged, changes
    /// nothing and answers null.
    TrackEntry* Play(int track, std::string_view name, bool loop);

    /// Plays an animation when the last one of the track next completes, or now if that is over.
    TrackEntry* Queue(int track, std::string_view name, bool loop);

    /// Fades the track out to the setup pose.
    void PlayEmpty(int track);

    /// Drops all tracks at once.
    void Clear();

    TrackEntry* Current(int track) const;
    std::vector<int> ActiveTracks() const;

    /// Lets time pass, then reports the events and completions that it brought.
    void Advance(float seconds);

    /// The rig's pose at this moment.
    void Sample(Pose& pose) const;

    /// Changes whenever the pose may have.
    unsigned Revision() const { return revision_; }

    float timeScale = 1;
    /// Takes the name of each event that an animation passes.
    Signal<const std::string&> onEvent;

private:
    using Entry = std::shared_ptr<TrackEntry>;

    struct Track {
        /// The current entry comes last, after those that are still fading out.
        std::vector<Entry> playing;
        std::deque<Entry> queue;
    };

    /// An event, or without one the entry's completion.
    struct Report {
        Entry entry;
        const RigEvent* event = nullptr;
    };

    Entry MakeEntry(std::string_view name, bool loop) const;
    void Start(Track& track, Entry entry);
    void AdvanceTrack(Track& track, float seconds, std::vector<Report>& reports);
    static void Run(const Entry& entry, float until, std::vector<Report>& reports);
    void SampleTrack(const Track& track, Pose& pose) const;

    std::shared_ptr<const Rig> rig_;
    std::map<int, Track> tracks_;
    unsigned revision_ = 0;
};

}  // namespace bellhop
