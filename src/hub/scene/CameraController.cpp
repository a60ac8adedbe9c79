/*
 * Moves the camera between a hub view and a level view, and lets a finger drag the hub. SetBounds
 * has to come first, since it derives both view sizes from the hotel's data; Zoom then blends from
 * one to the other with clicks switched off. During a drag, Update only sets a target, and
 * LateUpdate eases the node towards it.
 */
#include "hub/scene/CameraController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "hub/guide/GuideCompontent.h"
#include "level/fight/FightLogic.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kAspect = kScreenSize.x / kScreenSize.y;

/// The orthographic size of a view that many world units wide.
float SizeForWidth(float width) {
    // An orthographic size is half the view's height. At an aspect of 0.5, a view 10 units wide is
    // 20 high and has the size 10.
    return width / kAspect / 2;
}

}  // namespace

void CameraController::Read(const Element& fields) {
    camera_ = node().Require<Camera>();
    fields.Read("moveSpeed", moveSpeed_);
    fields.Read("sizeChangeTime", sizeChangeTime_);
    fields.Read("deltadis", deltadis_);
}

void CameraController::SetBounds(Rect bounds, float sceneFightSize, float sceneMainSize) {
    CancelMoves();
    bounds_ = bounds;
    // The hub view may exceed the bounds in neither direction. At an aspect of 0.5, a wanted width
    // of 12 in bounds of 10 by 16 is cut to 10, which gives size 10, and the height then limits it
    // to 8.
    mainSize_ = std::min(SizeForWidth(std::min(sceneMainSize / kPixelsPerUnit, bounds.Width())), bounds.Height() / 2);
    fightSize_ = SizeForWidth(sceneFightSize / kPixelsPerUnit);
    levelWidth_ = sceneFightSize;
    // The size is set before FocusPoint, which clamps with it.
    camera_->orthographicSize = mainSize_;
    FocusPoint({}, true);
}

void CameraController::EnterLevel(Action action) {
    Zoom(mainSize_, fightSize_, std::move(action));
}

void CameraController::EnterMain(Action action) {
    Zoom(fightSize_, mainSize_, std::move(action));
}

void CameraController::EnterLevelWithOutAni(const Action& action) {
    CancelMoves();
    camera_->orthographicSize = fightSize_;
    FocusPoint({}, false);
    action();
}

void CameraController::FocusPoint(Vec2 pos, bool clamp) {
    node().SetPosition(clamp ? Clamp(pos, camera_->orthographicSize) : pos);
}

void CameraController::Zoom(float from, float to, Action action) {
    // This must precede the shield: cancelling a running zoom turns clicks back on, which would
    // leave the new zoom unshielded.
    CancelMoves();
    WindowMgr::Instance().SetClickStatus(false);
    const auto step = [this, from, to, start = node().Position(), end = Clamp({}, to)](float progress) {
        camera_->orthographicSize = Lerp(from, to, progress);
        node().SetPosition(Lerp(start, end, progress));
    };
    zoom_ =
        Tweens::Value(0, 1, sizeChangeTime_, {this, step}).OnComplete({this, [action = std::move(action)] {
                                                                           // Clicks return before the action runs, so an action
                                                                           // that shields the input again is not overruled.
                                                                           WindowMgr::Instance().SetClickStatus(true);
                                                                           action();
                                                                       }});
}

void CameraController::CancelMoves() {
    dragTarget_.reset();
    if (zoom_.Active()) {
        zoom_.Kill();
        WindowMgr::Instance().SetClickStatus(true);
    }
}

Vec2 CameraController::Clamp(Vec2 centre, float size) const {
    // The centre keeps half a view away from each edge: bounds from -10 to 10 and a half width of
    // 4 allow -6 to 6.
    const Vec2 half{size * kAspect, size};
    for (const int axis : {0, 1}) {
        // Bounds narrower than the view leave the lower limit.
        centre[axis] = std::max(bounds_.min[axis] + half[axis], std::min(centre[axis], bounds_.max[axis] - half[axis]));
    }
    return centre;
}

bool CameraController::CanDrag() const {
    const WindowMgr& windows = WindowMgr::Instance();
    return windows.HasShow(WinName::Main) && windows.CanClick() && !windows.PopPanelHasChildShow() && !zoom_.Active() &&
           !FightLogic::Instance().InFighScene() && !GuideCompontent::Instance().Guideing();
}

void CameraController::Update() {
    const std::optional<Touch>& touch = Input::Get().CurrentTouch();
    if (!touch || !Rect{{}, kScreenSize}.Contains(touch->position) || !CanDrag()) {
        // Without a grip the next touch only sets a new one, so the view does not jump across the
        // gap. The target stays, and the view still glides to it.
        grip_.reset();
        return;
    }
    if (touch->phase == TouchPhase::Moved && grip_) {
        const Vec2 delta = camera_->ScreenToWorld(touch->position) - camera_->ScreenToWorld(*grip_);
        // The camera moves against the finger, so that the scene goes along with it.
        dragTarget_ = Clamp(node().Position() - delta, mainSize_);
    }
    grip_ = touch->position;
}

void CameraController::LateUpdate() {
    if (!dragTarget_) {
        return;
    }
    // The clamp prevents overshooting: at speed 5, a frame of 0.1 s covers half the remaining way,
    // and one of 0.3 s gives 1.5, cut to 1.
    node().SetPosition(Lerp(node().Position(), *dragTarget_, std::clamp(moveSpeed_ * Time::Delta(), 0.0F, 1.0F)));
    if (Distance(node().Position(), *dragTarget_) <= deltadis_) {
        dragTarget_.reset();
    }
}

}  // namespace bellhop
