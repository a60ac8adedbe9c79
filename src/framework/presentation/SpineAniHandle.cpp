/*
 * Drives a skeleton's animation tracks by name and turns the end of an animation into a one-time
 * callback. Playing and queueing both hand their track entry to Await, which hooks the entry and
 * files the action under the animation's name; OnComplete later takes it out and runs it. State is
 * the common gate to the tracks and gives null until the skeleton has a rig, so most calls then do
 * nothing.
 */
#include "framework/presentation/SpineAniHandle.h"

#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/presentation/SpineLoadMgr.h"

namespace bellhop {

void SpineAniHandle::Read(const Element& fields) {
    skeletonNode_ = ReadNode(fields, "skeleton");
}

Skeleton* SpineAniHandle::GetSkeleton() const {
    // Falls back on this component's own node when no other was named or the named one has gone.
    return (skeletonNode_ ? *skeletonNode_ : node()).Get<Skeleton>();
}

void SpineAniHandle::PlayAniByName(const std::string& name, bool loop, Action action, int layer) {
    AnimationState* state = State();
    if (!state) {
        action();
        return;
    }
    // Unhooks the entries of every track, not just `layer`, so that an animation cut short here
    // cannot run its action later.
    for (const int track : state->ActiveTracks()) {
        state->Current(track)->onComplete = nullptr;
    }
    // The skeleton needs no null check, because State() has already found it. Under a canvas all
    // tracks are emptied, so animations on other layers stop too; in the world they keep playing.
    if (Skeleton* skeleton = GetSkeleton(); skeleton->UnderCanvas()) {
        skeleton->startingAnimation.clear();
        state->Clear();
    }
    Await(state->Play(layer, name, loop), name, std::move(action));
}

void SpineAniHandle::AddAniByName(const std::string& name, bool loop, Action action, int layer, float mixdur) {
    AnimationState* state = State();
    if (!state) {
        return;
    }
    TrackEntry* entry = state->Queue(layer, name, loop);
    // The entry can be null; Await then runs the action at once.
    if (entry) {
        entry->mix = mixdur;
    }
    Await(entry, name, std::move(action));
}

void SpineAniHandle::SetNull(int layer) {
    if (AnimationState* state = State()) {
        state->PlayEmpty(layer);
    }
}

void SpineAniHandle::StopAll() {
    // Entries still playing stay hooked, but their OnComplete finds no action in the emptied map.
    aniCallBackMap_.clear();
    if (AnimationState* state = State()) {
        for (const int track : state->ActiveTracks()) {
            state->PlayEmpty(track);
        }
    }
}

std::string SpineAniHandle::GetCurAniName() const {
    const AnimationState* state = State();
    const TrackEntry* current = state ? state->Current(0) : nullptr;
    return current ? current->Name() : std::string();
}

void SpineAniHandle::SetTimeScale(float scale) {
    if (AnimationState* state = State()) {
        state->timeScale = scale;
    }
}

void SpineAniHandle::ResetAni() {
    if (Skeleton* skeleton = GetSkeleton()) {
        skeleton->SetRig(skeleton->GetRig());
    }
}

void SpineAniHandle::SetSkin(const std::string& skinname, bool reload) {
    Skeleton* skeleton = GetSkeleton();
    if (!skeleton) {
        return;
    }
    skeleton->SetSkin(skinname);
    if (!reload && !skeleton->UnderCanvas()) {
        skeleton->State().Clear();
    }
}

void SpineAniHandle::SetGray(bool gray) {
    if (Skeleton* skeleton = GetSkeleton()) {
        skeleton->effect = gray ? SpriteEffect::Grey : SpriteEffect::None;
    }
}

void SpineAniHandle::ReloadSpine(const std::string& spinePath, Action loadBack) {
    if (Skeleton* skeleton = GetSkeleton()) {
        SpineLoadMgr::Instance().LoadSpine(spinePath, *skeleton, std::move(loadBack));
    }
}

void SpineAniHandle::RecycleSpine(const std::string& path) {
    if (const Skeleton* skeleton = GetSkeleton()) {
        SpineLoadMgr::Instance().RecycleSkeletonDataAsset(path, skeleton->GetRig());
    }
}

AnimationState* SpineAniHandle::State() const {
    Skeleton* skeleton = GetSkeleton();
    return skeleton && skeleton->GetRig() ? &skeleton->State() : nullptr;
}

// Actions are filed by name alone, without the track. When the same animation is awaited on two
// layers, the later action replaces the earlier one, and whichever entry completes first takes it.
void SpineAniHandle::Await(TrackEntry* entry, const std::string& name, Action action) {
    if (!entry) {
        // The unknown name has been logged; whoever waits for its end must still go on.
        action();
        return;
    }
    entry->onComplete = {this, &SpineAniHandle::OnComplete};
    aniCallBackMap_[name] = std::move(action);
}

void SpineAniHandle::OnComplete(TrackEntry& entry) {
    // A looping entry completes once each round; unhooking it here limits the action to the first.
    entry.onComplete = nullptr;
    // Taken out first, since it may play the same animation again with a new callback.
    if (const auto waiting = aniCallBackMap_.extract(entry.Name())) {
        waiting.mapped()();
    }
}

}  // namespace bellhop
