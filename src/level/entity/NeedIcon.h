#pragma once

#include <string>

#include "level/config/OrderType.h"

namespace bellhop {

class Node;
class SpriteRenderer;

/// Loads the picture of a need or an item into the renderer. With `fitPixels` it is placed as by SetFittedIcon.
void SetNeedIcon(SpriteRenderer& renderer, int needId, OrderType kind, float fitPixels = 0);

/// Loads a picture and centres it on the renderer's parent, shrunk if need be to a square of that many art pixels.
void SetFittedIcon(SpriteRenderer& renderer, const std::string& address, float fitPixels);

/// Undoes, for a node below an actor, the mirroring that turns the actor to the right.
void KeepUnmirrored(Node& node, const Node& actor);

}  // namespace bellhop
