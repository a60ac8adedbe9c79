#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace bellhop {

class Element;
class Node;

/// What a step points at: a stop of the hotel or a widget of a window. Both are named, so that the guide follows
/// them when a layout changes.
struct GuideTarget {
    /// The first node below `root` that a path leads to. The path may skip levels.
    static Node* FindBelow(Node& root, std::string_view path, bool activeOnly);

    void Read(const Element& fields);

    bool IsSet() const { return !stop.empty() || !window.empty(); }

    /// The target's place on the canvas; nothing while it is not shown or a pop-up lies over it.
    std::optional<Rect> Locate() const;

    std::string stop;
    std::string window;
    /// The path from the window's root.
    std::string widget;
};

}  // namespace bellhop
