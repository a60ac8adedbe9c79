/*
 * Works out what an animation shows at a given progress. RigAnimation::Apply hands each timeline
 * the setup and the pose of its own bone; the timeline samples its keys and writes one property.
 * Properties without a timeline keep what `pose` held before.
 */
#include "engine/skeleton/RigAnimation.h"

#include <algorithm>
#include <cmath>

namespace bellhop {
namespace {

RigTimeline::Value SampleKeys(const std::vector<RigTimeline::Key>& keys, float progress) {
    // Passes over every key at this very progress, so of several at one time the last counts, and
    // the division below never meets a span of zero.
    const auto next = std::ranges::upper_bound(keys, progress, {}, &RigTimeline::Key::progress);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    const RigTimeline::Key& last = *(next - 1);
    // The ease sits on the key being approached; Step holds the old value until that key is
    // reached.
    if (next == keys.end() || next->ease == Ease::Step) {
        return last.value;
    }
    const float weight = Eased(next->ease, (progress - last.progress) / (next->progress - last.progress));
    RigTimeline::Value value;
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = Lerp(last.value[i], next->value[i], weight);
    }
    return value;
}

}  // namespace

void RigTimeline::Apply(float progress, const BonePose& setup, BonePose& pose) const {
    const float rounds = progress * static_cast<float>(repeats);
    // With 2 repeats, progress 0.75 gives 1.5 rounds and samples the keys at 0.5. At the end the
    // fraction would fall back to 0 and show the first key, hence the plain 1.
    const Value value = SampleKeys(keys, progress < 1 ? rounds - std::floor(rounds) : 1);
    switch (property) {
        case Property::X:
            pose.position.x = setup.position.x + value[0];
            break;
        case Property::Y:
            pose.position.y = setup.position.y + value[0];
            break;
        case Property::Move:
            pose.position = setup.position + Vec2{value[0], value[1]};
            break;
        case Property::Rotate:
            pose.angle = setup.angle + value[0];
            break;
        case Property::Scale:
            pose.scale = setup.scale * Vec2{value[0], value[1]};
            break;
        case Property::Color:
            pose.color = {value[0], value[1], value[2], value[3]};
            break;
        case Property::Alpha:
            pose.alpha = std::clamp(value[0], 0.0F, 1.0F);
            break;
        case Property::Sprite:
            pose.sprite = static_cast<int>(value[0]);
            break;
    }
}

void RigAnimation::Apply(float progress, const Pose& setup, Pose& pose) const {
    for (const RigTimeline& timeline : timelines) {
        timeline.Apply(progress, setup[timeline.bone], pose[timeline.bone]);
    }
}

}  // namespace bellhop
