#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/math/Rect.h"
#include "engine/tween/Tween.h"
#include "framework/core/SingletonMono.h"

namespace bellhop {

class Camera;

/// Lets the player drag the hub view, and zooms between the hub and the level. It sits on the camera's node.
class CameraController : public SingletonMono<CameraController> {
public:
    void Read(const Element& fields) override;

    /// Takes a hotel's bounds, in world units, and the widths of its two views, in art pixels; shows the hub view.
    void SetBounds(Rect bounds, float sceneFightSize, float sceneMainSize);

    /// Zoom with the input shielded, and then run `action`.
    void EnterLevel(Action action);
    void EnterMain(Action action);
    void EnterLevelWithOutAni(const Action& action);

    /// Centres the view on a world point; with `clamp`, as nearly as the bounds allow.
    void FocusPoint(Vec2 pos, bool clamp);

    /// The level view's width in art pixels.
    float LevelWidth() const { return levelWidth_; }

private:
    void Update() override;
    void LateUpdate() override;

    bool CanDrag() const;
    void CancelMoves();
    void Zoom(float from, float to, Action action);

    /// The nearest centre from which a view of that size stays within the bounds.
    Vec2 Clamp(Vec2 centre, float size) const;

    /// How fast the view catches up with a drag, a second.
    float moveSpeed_ = 5;
    float sizeChangeTime_ = 1;
    /// The distance at which it has caught up.
    float deltadis_ = 0.0005F;

    Camera* camera_ = nullptr;
    Rect bounds_;
    float mainSize_ = 0;
    float fightSize_ = 0;
    float levelWidth_ = 0;
    /// Where the finger last was on the screen, during a drag.
    std::optional<Vec2> grip_;
    std::optional<Vec2> dragTarget_;
    Tween zoom_;
};

}  // namespace bellhop
