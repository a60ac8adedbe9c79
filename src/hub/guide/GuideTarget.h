#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace bellhop {

class Element;
class Node;

/// What a step points at: a stop of the hotel or a widget of a window. It is named rather than placed, so that the
/// guide follows it when a layout changes.
struct GuideTarget {
    /// The first node below `root` that a path leads to. The path may skip levels.
    static Node* FindBelow(Node& root, std::string_view path, bool activeOnly);

    void Read(const Element& fields);

    bool InScene() const { return !stop.empty() || need != 0; }
    bool IsSet() const { return InScene() || !window.empty(); }

    /// The target's place on the canvas; nothing while it is not shown or a pop-up lies over it.
    std::optional<Rect> Locate() const;

    std::string stop;
    /// Stands for the stop at which a guest asks for this, or to which it has to be brought from the shelf.
    int need = 0;
    std::string window;
    /// The path from the window's root.
    std::string widget;
};

}  // namespace bellhop
