#pragma once

#include <vector>

#include "engine/math/Affine.h"

namespace bellhop {

class Graphic;
class Node;
class Painter;

/// Paints the scene: first the world by sorting order, equal orders in tree order, then each canvas in tree order.
class SceneRenderer {
public:
    /// Begins the painter's frame, for a display with that many pixels to a screen point, and paints all of it.
    void Draw(Painter& painter, float pixelsPerPoint = 1);

private:
    /// What a node hands down to its children.
    struct Surroundings {
        Affine toScreen;
        Rect clip;
        float opacity = 1;
    };

    /// A graphic of the world or, without one, the sorting group whose members are in `groups_[group]`.
    struct Item {
        int order = 0;
        Graphic* graphic = nullptr;
        std::size_t group = 0;
        Surroundings surroundings;
    };

    void Collect(const Node& node, Surroundings surroundings, std::size_t group);
    std::size_t NewGroup();
    void DrawGroup(Painter& painter, std::size_t group);
    static void DrawUi(Painter& painter, const Node& node, const Affine& parentToScreen, float opacity);

    Affine view_;
    /// Those beyond `groupCount_` are kept for their memory.
    std::vector<std::vector<Item>> groups_;
    std::size_t groupCount_ = 0;
};

}  // namespace bellhop
