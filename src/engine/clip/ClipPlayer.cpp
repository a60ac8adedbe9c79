#include "engine/clip/ClipPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"

namespace bellhop {

void ClipPlayer::Read(const Element& fields) {
    for (const Element& child : fields.children) {
        clips_.push_back(Clip::Read(child, node()));
    }
    fields.Read("speed", speed);
    if (fields.Read("play", autoPlay_) && !autoPlay_.empty() && !Has(autoPlay_)) {
        fields.Fail(fmt::format("has no clip \"{}\" to play", autoPlay_));
    }
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found == clips_.end() ? nullptr : &*found;
}

float ClipPlayer::Length(std::string_view name) const {
    const Clip* clip = Find(name);
    return clip ? clip->length : 0;
}

void ClipPlayer::Play(std::string_view name) {
    const Clip* clip = Find(name);
    if (!clip) {
        Log::Error(fmt::format("node \"{}\" has no clip \"{}\"", node().Path(), name));
        return;
    }
    Stop();
    playing_ = clip;
    time_ = 0;
    nextEvent_ = 0;
    clip->Pose(0);
}

void ClipPlayer::Sample(std::string_view name, float time) {
    if (const Clip* clip = Find(name)) {
        clip->Pose(time);
    }
}

void ClipPlayer::Stop() {
    playing_ = nullptr;
    ++run_;
}

void ClipPlayer::OnEnable() {
    if (!playing_ && !autoPlay_.empty()) {
        Play(autoPlay_);
    }
}

void ClipPlayer::OnDisable() {
    Stop();
}

void ClipPlayer::Update() {
    if (!playing_ || speed == 0) {
        return;
    }
    const Clip& clip = *playing_;
    const int run = run_;
    time_ += Time::Delta() * speed;
    const bool over = time_ >= clip.length;
    clip.Pose(time_);
    if (over && !clip.loop && run == run_) {
        playing_ = nullptr;
    }
    while (run == run_ && nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= time_) {
        onEvent.Emit(clip.events[nextEvent_++].name);
    }
    if (over && clip.loop && run == run_) {
        time_ = clip.length > 0 ? std::fmod(time_, clip.length) : 0;
        nextEvent_ = 0;
    }
}

}  // namespace bellhop
