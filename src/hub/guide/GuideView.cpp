#include "hub/guide/GuideView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clip/ClipPlayer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/guide/GuideStepModel.h"
#include "hub/guide/HoleImage.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

constexpr float kWidestText = 663;
constexpr Vec2 kBubblePadding{92, 72};

/// The room that a hole leaves round a widget.
constexpr Vec2 kWidgetMargin{20, 20};

/// From the fingertip to the far corner of the hand, which turns over where it would leave the screen.
constexpr Vec2 kHandReach{190, 190};
/// The finger rests this fraction of the target away from its middle, where the face or the caption is.
constexpr Vec2 kFingertip{0.18F, -0.18F};

/// The middle of a dialog that has no target to keep clear of, or its mirror image where that is needed.
constexpr Vec2 kDialogHome{0, -300};
/// Half of what the largest dialog covers, with its portrait.
constexpr Vec2 kDialogReach{520, 150};

/// Above or below the target, on the side that has more room, and as near to it as the hand allows.
Vec2 DialogPlaceFor(const Rect& place) {
    const Vec2 limit = kScreenSize / 2 - kDialogReach;
    const Vec2 center = place.Center();
    const float handEnd = place.Height() * std::abs(kFingertip.y) + kHandReach.y;
    const float distance = std::max(place.Height() / 2, handEnd) + kDialogReach.y;
    const float y = center.y < 0 ? center.y + distance : center.y - distance;
    return {std::clamp(center.x, -limit.x, limit.x), std::clamp(y, -limit.y, limit.y)};
}

}  // namespace

void GuideView::OnCreate() {
    hole_ = node().Require<HoleImage>();
    objDialog_ = &node().At("dialog");
    objTip_ = &node().At("hand");
    showAlpha_ = std::exchange(hole_->color.a, 0.0F);
}

void GuideView::Show(const GuideStepModel& step) {
    step_ = &step;
    LateUpdate();
}

void GuideView::Hide() {
    step_ = nullptr;
    hole_->ResetHole();
    Vanish();
}

void GuideView::LateUpdate() {
    if (!step_) {
        return;
    }
    const std::optional<Rect> place = step_->target.Locate();
    if (!place && step_->WaitsForHole()) {
        Vanish();
    } else if (!shown_) {
        Appear(place);
    } else if (place && objBox_) {
        PointAt(*place);
    }
}

void GuideView::Appear(const std::optional<Rect>& place) {
    shown_ = true;
    const bool dims = (place || step_->dialogId != 0) && !step_->HidesOn(GuideCondition::OnClickScreen);
    hole_->color.a = dims ? showAlpha_ : 0;
    hole_->isPassEvent = step_->WaitsForHole();
    if (step_->dialogId != 0) {
        ShowDialog(place);
    }
    if (place) {
        objBox_ = &node().At(step_->holeType == HoleType::Rect ? "box" : "ring");
        objBox_->SetActive(true);
        objTip_->SetActive(step_->WaitsForHole());
        PointAt(*place);
        hole_->SetSingleTargetHole(*objBox_, step_->holeType);
    }
}

void GuideView::Vanish() {
    if (!std::exchange(shown_, false)) {
        return;
    }
    hole_->color.a = 0;
    hole_->isPassEvent = false;
    objTip_->SetActive(false);
    if (Node* box = std::exchange(objBox_, nullptr)) {
        box->SetActive(false);
    }
    if (objDialog_->Active()) {
        objDialog_->At("desbg/next").SetActive(false);
        objDialog_->Require<ClipPlayer>()->Play("DialogHide");
    }
}

void GuideView::PointAt(const Rect& place) {
    const Vec2 center = place.Center();
    Vec2 size = place.Size() + (step_->target.InScene() ? Vec2{} : kWidgetMargin * 2);
    if (step_->holeType != HoleType::Rect) {
        size.x = size.y = std::max(size.x, size.y);
    }
    objBox_->SetPosition(center);
    objBox_->SetSize(size);

    const Vec2 room = kScreenSize / 2 - kHandReach;
    const Vec2 turn{center.x > room.x ? -1.0F : 1.0F, center.y < -room.y ? -1.0F : 1.0F};
    objTip_->SetPosition(center + place.Size() * kFingertip * turn);
    objTip_->SetScale(turn);
}

void GuideView::ShowDialog(const std::optional<Rect>& place) {
    objDialog_->SetPosition(step_->dialogPos.value_or(place ? DialogPlaceFor(*place) : kDialogHome));
    objDialog_->SetActive(true);
    UIExp::setSprite(objDialog_->Require<Image>("desbg/speaker/portrait"), step_->speaker);
    objDialog_->At("desbg/next").SetActive(step_->HidesOn(GuideCondition::OnClickScreen));
    objDialog_->Require<Label>("desbg/des")->SetText(StringConfMgr::GetLanguage(step_->dialogId));
    FitDialog();
    objDialog_->Require<ClipPlayer>()->Play("DialogShow");
}

void GuideView::FitDialog() {
    Label& des = *objDialog_->Require<Label>("desbg/des");
    // The height depends on where the lines break, so the width comes first.
    const float width = std::min(des.PreferredSize().x, kWidestText);
    des.node().SetSize({width, 0});
    des.node().SetSize({width, des.PreferredSize().y});
    objDialog_->At("desbg").SetSize(des.node().Size() + kBubblePadding);
}

}  // namespace bellhop
