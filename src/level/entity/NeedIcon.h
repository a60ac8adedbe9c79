#pragma once

#include "engine/core/Callback.h"
#include "level/config/OrderType.h"

namespace bellhop {

class Node;
class SpriteRenderer;

/// Loads the picture of a need or an item into the renderer, and calls `loaded` once it is there.
void SetNeedIcon(SpriteRenderer& renderer, int needId, OrderType kind, Action loaded = {});

/// Centres the renderer's picture on its parent, shrunk if need be to fit a square of that many art pixels.
void FitIcon(SpriteRenderer& renderer, float pixels);

/// Undoes, for a node below an actor, the mirroring that turns the actor to the right.
void KeepUnmirrored(Node& node, const Node& actor);

}  // namespace bellhop
