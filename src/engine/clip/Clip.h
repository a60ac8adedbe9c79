#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/math/Ease.h"

namespace bellhop {

class Element;
class Node;

/// A keyed animation of some nodes of a prefab. docs/prefabs.md describes how it is written.
struct Clip {
    /// A number, a vector or a colour.
    using Value = std::array<float, 4>;

    struct Key {
        float time = 0;
        Value value{};
        /// How the value arrives at this key.
        Ease ease = Ease::Linear;
    };

    struct Track {
        Weak<Node> target;
        void (*set)(Node&, const Value&) = nullptr;
        std::vector<Key> keys;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    /// Reads a <clip> whose paths start at `root`. Throws ContentError.
    static Clip Read(const Element& element, Node& root);

    void Pose(float time) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Event> events;
};

}  // namespace bellhop
