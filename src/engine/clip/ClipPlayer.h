#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/clip/Clip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace bellhop {

/// Plays one of its keyed clips at a time on the nodes at and below its own. Disabling it stops the clip.
class ClipPlayer : public Component {
public:
    void Read(const Element& fields) override;

    const std::vector<Clip>& Clips() const { return clips_; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Seconds; 0 for a clip that is not there.
    float Length(std::string_view name) const;

    /// Starts the clip from its beginning, in place of the one that plays. An unknown name is logged as an error.
    void Play(std::string_view name);
    /// Poses the nodes as the clip has them at that time, without playing it.
    void Sample(std::string_view name, float time);
    void Stop();

    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }

    /// Raised with the name of each event that the playing clip passes.
    Signal<const std::string&> onEvent;
    /// 0 pauses.
    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips_;
    std::string autoPlay_;
    const Clip* playing_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    /// Counts plays and stops, to notice one made by an event's handler.
    int run_ = 0;
};

}  // namespace bellhop
