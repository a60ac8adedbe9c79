/*
 * Finds the scene's camera and works out which part of the world it shows. View is computed from
 * the node's position and the size at each call, so moving the camera needs no update.
 */
#include "engine/world/Camera.h"

#include "engine/data/Element.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"

namespace bellhop {
namespace {

/// Looks at all of a node's children before going deeper, since a camera is seldom far from the root.
Camera* FindCameraBelow(const Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Camera* camera = node.Child(i).Get<Camera>(); camera && camera->Live()) {
            return camera;
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        // Inactive children are skipped with all below them, and so are canvases.
        if (Camera* camera = child.Active() && !child.Get<Canvas>() ? FindCameraBelow(child) : nullptr) {
            return camera;
        }
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Main() {
    return FindCameraBelow(Scene::Get().Root());
}

void Camera::Read(const Element& fields) {
    if (fields.Read("size", orthographicSize) && orthographicSize <= 0) {
        fields.Fail("a camera's size must be above 0");
    }
    fields.Read("background", background);
}

Affine Camera::View() const {
    // Half the screen's height covers orthographicSize units, so a size of 5 shows 10 units from
    // top to bottom.
    const float pointsPerUnit = kScreenSize.y / 2 / orthographicSize;
    // The origin is chosen so that the node's own position lands in the middle of the screen.
    return Affine::Compose(kScreenSize / 2 - node().Position() * pointsPerUnit, 0, {pointsPerUnit, pointsPerUnit});
}

Rect Camera::VisibleRect() const {
    return {ScreenToWorld({}), ScreenToWorld(kScreenSize)};
}

}  // namespace bellhop
