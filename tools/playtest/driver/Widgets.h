#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace bellhop {

class Node;

/// The active nodes that match a path, in tree order. A path may skip levels: "SetWin/btnClose" is any btnClose below
/// any SetWin. A step "Cell#2" keeps only the list cell that shows row 2 or, outside lists, the third match; a step
/// "*=text" matches a node whose label contains the text.
std::vector<Node*> FindNodes(std::string_view path);

/// Where the node's middle is on the screen; for a thing in the world, the middle of its tap area.
Vec2 ScreenPointOf(const Node& node);

/// A screen point at which a touch would reach the node, if there is one.
std::optional<Vec2> ReachablePoint(Node& node);
/// The same for the first such match of a path.
std::optional<Vec2> ReachablePoint(std::string_view path);
std::string WhyUnreachable(std::string_view path);

/// The text of the first label on or below the first match of a path.
std::optional<std::string> TextAt(std::string_view path);

/// The shown windows and the state of the input shield, for messages.
std::string DescribeScreen();
/// The active nodes at and below `root`, one a line, with their texts and, unless told not to, the screen points of
/// their buttons.
std::string DescribeTree(Node& root, bool withPoints = true);

}  // namespace bellhop
