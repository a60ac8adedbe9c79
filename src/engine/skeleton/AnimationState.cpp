/*
 * Keeps the time of animations on numbered tracks and turns it into poses on request. Play and
 * Queue make entries; Advance moves them on, starts queued ones and gathers reports, which reach
 * the listeners once the tracks are done. Sample begins with the rig's setup pose and lays the
 * tracks over it in ascending order, blending entries that are still fading in. A track in the map
 * has at least one playing entry, and Current, AdvanceTrack and SampleTrack rely on that.
 */
#include "engine/skeleton/AnimationState.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace bellhop {
namespace {

/// A still lasts this long, so that it completes in a frame like any other animation.
constexpr float kStillLength = 0.001F;

// The lower bound also covers an entry without an animation, so divisions by the length do not
// meet zero.
float EntryLength(const TrackEntry& entry) {
    return std::max(entry.animation ? entry.animation->length : 0, kStillLength);
}

bool EntryLoops(const TrackEntry& entry) {
    // A still is treated as not looping even if asked to; otherwise it would complete every
    // millisecond.
    return entry.loop && EntryLength(entry) > kStillLength;
}

bool EntryIsOver(const TrackEntry& entry) {
    return !EntryLoops(entry) && entry.time >= EntryLength(entry);
}

/// The number of times that a looping entry has come round.
float EntryRounds(const TrackEntry& entry) {
    if (!EntryLoops(entry)) {
        return 0;
    }
    const float rounds = std::floor(entry.time / EntryLength(entry));
    // The division can fall just short when the time stands exactly at the end of a round.
    return (rounds + 1) * EntryLength(entry) <= entry.time ? rounds + 1 : rounds;
}

float NextCompletion(const TrackEntry& entry) {
    return (EntryRounds(entry) + 1) * EntryLength(entry);
}

float EntryProgress(const TrackEntry& entry) {
    // A looping entry of length 2 at time 5 has 2 rounds behind it and stands at 2.5 - 2 = 0.5.
    // One that does not loop has no rounds, so the clamp holds it at its end.
    return std::clamp(entry.time / EntryLength(entry) - EntryRounds(entry), 0.0F, 1.0F);
}

void ApplyEntry(const TrackEntry& entry, const Pose& setup, Pose& pose) {
    if (entry.animation) {
        entry.animation->Apply(EntryProgress(entry), setup, pose);
    }
}

}  // namespace

void AnimationState::Reset(std::shared_ptr<const Rig> rig) {
    // Entries point into the rig's animations, so they go before the rig is let go.
    Clear();
    rig_ = std::move(rig);
    timeScale = 1;
}

TrackEntry* AnimationState::Play(int track, std::string_view name, bool loop) {
    const Entry entry = MakeEntry(name, loop);
    if (entry) {
        // Reached only with a valid entry, so an unknown name neither empties the queue nor
        // creates a track.
        tracks_[track].queue.clear();
        Start(tracks_[track], entry);
    }
    return entry.get();
}

TrackEntry* AnimationState::Queue(int track, std::string_view name, bool loop) {
    if (!Current(track)) {
        return Play(track, name, loop);
    }
    const Entry entry = MakeEntry(name, loop);
    if (entry) {
        tracks_[track].queue.push_back(entry);
    }
    return entry.get();
}

void AnimationState::PlayEmpty(int track) {
    if (!Current(track)) {
        return;
    }
    const auto entry = std::make_shared<TrackEntry>();
    // With no animation set, the entry keys nothing, and its mix time alone makes the fade.
    entry->mix = rig_->defaultMix;
    tracks_[track].queue.clear();
    Start(tracks_[track], entry);
}

void AnimationState::Clear() {
    tracks_.clear();
    ++revision_;
}

TrackEntry* AnimationState::Current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.playing.back().get();
}

std::vector<int> AnimationState::ActiveTracks() const {
    std::vector<int> numbers;
    for (const auto& [number, track] : tracks_) {
        numbers.push_back(number);
    }
    return numbers;
}

void AnimationState::Advance(float seconds) {
    seconds *= timeScale;
    if (seconds <= 0 || tracks_.empty()) {
        return;
    }
    ++revision_;
    // Reports are collected first because a listener may play or clear tracks, which would upset
    // the loop over them.
    std::vector<Report> reports;
    for (auto& [number, track] : tracks_) {
        AdvanceTrack(track, seconds, reports);
    }
    if (reports.empty()) {
        return;
    }
    // A listener may put another rig in the place of the one that the reports point into.
    const std::shared_ptr<const Rig> reported = rig_;
    for (const Report& report : reports) {
        if (report.event) {
            onEvent.Emit(report.event->name);
        } else {
            report.entry->onComplete(*report.entry);
        }
    }
}

void AnimationState::Sample(Pose& pose) const {
    if (!rig_) {
        pose.clear();
        return;
    }
    pose = rig_->setup;
    for (const auto& [number, track] : tracks_) {
        SampleTrack(track, pose);
    }
}

AnimationState::Entry AnimationState::MakeEntry(std::string_view name, bool loop) const {
    const RigAnimation* animation = rig_ ? rig_->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Error(fmt::format("{}: there is no animation \"{}\"", rig_ ? rig_->address : "no rig", name));
        return nullptr;
    }
    return std::make_shared<TrackEntry>(TrackEntry{animation, loop, rig_->defaultMix, 0, nullptr});
}

void AnimationState::Start(Track& track, Entry entry) {
    // There is no fading from an entry that was replaced before it ever showed.
    if (!track.playing.empty() && track.playing.back()->time == 0) {
        track.playing.pop_back();
    }
    track.playing.push_back(std::move(entry));
    ++revision_;
}

void AnimationState::AdvanceTrack(Track& track, float seconds, std::vector<Report>& reports) {
    for (std::size_t i = 0; i + 1 < track.playing.size(); ++i) {
        // Entries that are fading out only age; they report no events or completions.
        track.playing[i]->time += seconds;
    }
    while (!track.queue.empty()) {
        const Entry& current = track.playing.back();
        // An entry that is already over has its end in the past, and the maximum turns that into
        // no wait at all: length 1 at time 1.5 gives 1.5.
        const float end = std::max(NextCompletion(*current), current->time);
        if (end - current->time > seconds) {
            break;
        }
        // Time left after the completion goes to the next entry: at 0.9 of 1 with 0.3 to spend,
        // 0.1 finishes this one and 0.2 remains.
        seconds -= end - current->time;
        Run(current, end, reports);
        Start(track, std::move(track.queue.front()));
        track.queue.pop_front();
    }
    const Entry& current = track.playing.back();
    Run(current, current->time + seconds, reports);

    // Looks from the newest entry back for one that has fully faded in, since it hides those
    // before it. With the first two entries full and the third still fading, only the first is
    // erased. If none is found, the search stops at the oldest and nothing goes.
    const auto fadedIn = std::find_if(track.playing.rbegin(), track.playing.rend() - 1,
                                      [](const Entry& entry) { return entry->time >= entry->mix; });
    track.playing.erase(track.playing.begin(), fadedIn.base() - 1);
}

void AnimationState::Run(const Entry& entry, float until, std::vector<Report>& reports) {
    while (entry->animation && entry->time < until && !EntryIsOver(*entry)) {
        const float end = NextCompletion(*entry);
        if (end <= entry->time) {
            break;  // It has played for so long that a round is lost in rounding.
        }
        const bool completes = end <= until;
        const float from = EntryProgress(*entry);
        entry->time = std::min(end, until);
        for (const RigEvent& event : entry->animation->events) {
            // The span includes its start and leaves out its end, so an event on the border of two
            // steps fires once. A completing step takes everything up to the end, as a looping
            // entry's progress has by then returned to 0.
            if (event.progress >= from && (completes || event.progress < EntryProgress(*entry))) {
                reports.push_back({entry, &event});
            }
        }
        if (completes) {
            reports.push_back({entry, nullptr});
        }
    }
    // Finished and empty entries still age, which their fade and the search for faded entries
    // depend on.
    entry->time = until;
}

void AnimationState::SampleTrack(const Track& track, Pose& pose) const {
    // The pose from the lower tracks is copied only when there is something to blend.
    const Pose below = track.playing.size() > 1 ? pose : Pose();
    ApplyEntry(*track.playing.front(), rig_->setup, pose);
    for (std::size_t i = 1; i < track.playing.size(); ++i) {
        const TrackEntry& entry = *track.playing[i];
        // Each later entry is applied to the pose from below and not to the mixture so far, so an
        // empty one fades towards the lower tracks.
        Pose target = below;
        ApplyEntry(entry, rig_->setup, target);
        // At 0.1 seconds of a 0.4 second mix the weight is 0.25; a mix of 0 takes the other branch
        // and avoids the division.
        BlendPose(pose, target, entry.time < entry.mix ? entry.time / entry.mix : 1);
    }
}

}  // namespace bellhop
