/*
 * Collects the live canvases among the direct children of the scene's root, and sizes each
 * canvas's node to the screen.
 */
#include "engine/scene/Canvas.h"

#include <algorithm>

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bellhop {

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    for (const Node* child : Scene::Get().Root().Children()) {
        if (Canvas* canvas = child->Get<Canvas>(); canvas && canvas->Live()) {
            canvases.push_back(canvas);
        }
    }
    // Being stable, the sort leaves canvases of equal order as their nodes are ordered.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

void Canvas::Read(const Element& fields) {
    fields.Read("order", order);
}

void Canvas::OnCreate() {
    node().SetSize(kScreenSize);
}

}  // namespace bellhop
