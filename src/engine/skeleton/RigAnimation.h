#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/skeleton/Pose.h"

namespace bellhop {

/// How one property of one bone changes in the course of an animation.
struct RigTimeline {
    enum class Property { X, Y, Move, Rotate, Scale, Color, Alpha, Sprite };

    /// As many numbers as the property has.
    using Value = std::array<float, 4>;

    struct Key {
        /// From 0 to 1, so that a timeline can serve animations of any length.
        float progress = 0;
        Value value{};
        /// The way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// Sets the property in `pose`. Places, angles and scales count from the bone's `setup`.
    void Apply(float progress, const BonePose& setup, BonePose& pose) const;

    std::size_t bone = 0;
    Property property = Property::Move;
    /// How often the keys are run through in one animation.
    int repeats = 1;
    /// In order of progress; never empty.
    std::vector<Key> keys;
};

/// A named moment of an animation.
struct RigEvent {
    float progress = 0;
    std::string name;
};

/// A named movement of a rig.
struct RigAnimation {
    /// Writes the keyed properties, as they are at `progress` (0 to 1), over `pose`.
    void Apply(float progress, const Pose& setup, Pose& pose) const;

    std::string name;
    /// In seconds; 0 for a still.
    float length = 0;
    std::vector<RigTimeline> timelines;
    /// In order of progress.
    std::vector<RigEvent> events;
};

}  // namespace bellhop
