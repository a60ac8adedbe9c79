#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace bellhop {

class HoleImage;
struct GuideStepModel;

/// What a step looks like: the dimming, the frame round its target, the hand and the dialog.
class GuideView : public Component {
public:
    /// A step that waits for a tap in its hole appears once its target is there, and only while it is.
    void Show(const GuideStepModel& step);
    void Hide();
    bool IsShown() const { return shown_; }

private:
    void OnCreate() override;
    void LateUpdate() override;

    void Appear(const std::optional<Rect>& place);
    void Vanish();
    void PointAt(const Rect& place);
    void ShowDialog(const std::optional<Rect>& place);
    void FitDialog();

    HoleImage* hole_ = nullptr;
    Node* objDialog_ = nullptr;
    Node* objTip_ = nullptr;
    /// The frame of the step's shape, while it has a target.
    Node* objBox_ = nullptr;
    float showAlpha_ = 0;
    const GuideStepModel* step_ = nullptr;
    bool shown_ = false;
};

}  // namespace bellhop
