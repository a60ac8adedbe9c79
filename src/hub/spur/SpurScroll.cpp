/*
 * Turns a scroll offset into the angle of a wheel whose two sectors each hold one hotel's road.
 * Init must come first, since it finds the scroll area, fills the sectors and hooks the callbacks.
 * After that OnScrolled derives the wheel and ground rotation from the offset and refills a sector
 * when the view leaves the pair. leftData_ and rightData_ are roles that swap between the sectors,
 * so that the left one holds the lower hotel.
 */
#include "hub/spur/SpurScroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/controls/ScrollArea.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "level/config/HotelConfigHepler.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {
namespace {

/// Canvas pixels of dragging that turn the wheel by one hotel.
constexpr float kHotelWidth = 4000;
constexpr float kPixelsPerDegree = kHotelWidth / SpurChapterLevelData::kAngle;

/// The wheel's angle when it is scrolled to its start.
constexpr float kLeadAngle = 2.8F;
constexpr float kNudgeFramesPerDegree = 20;

}  // namespace

void SpurScroll::Read(const Element& fields) {
    ground_ = &node().At(fields.Require("ground"));
    groundPeriod_ = fields.Require<float>("groundPeriod");
}

void SpurScroll::Init(Node& center) {
    rotateRoot_ = &center;
    leftData_->Init(center.Child(0));
    rightData_->Init(center.Child(1));
    const int hotels = HotelConfigHepler::Instance().GetSpurHotelCount();
    maxChapterId_ = HotelIds::FirstHotel + hotels - 1;

    const int hotel = HotelIds::HotelOf(LevelCompontents::Instance().CurSpurlevel());
    leftData_->UpdateData(hotel);
    const float angle = SpurChapterLevelData::StartAngle(hotel) + leftData_->GetCurLevelAngle();
    // The second sector gets the neighbour that the view leans towards: the next hotel once the
    // angle reaches this one's right edge, else the previous. The first hotel has no previous one.
    if (hotel == HotelIds::FirstHotel || (angle >= leftData_->RightAngle() && hotel < maxChapterId_)) {
        rightData_->UpdateData(hotel + 1);
    } else {
        rightData_->UpdateData(hotel - 1);
        std::swap(leftData_, rightData_);
    }
    rightData_->Root().SetSiblingIndex(0);

    scroll_ = node().Require<ScrollArea>();
    scroll_->Content().placement.sizeDelta.x = static_cast<float>(hotels) * kHotelWidth;
    // Angle() adds the lead back, so an angle of 10 is stored as 7.2 degrees of offset.
    const float scrollAngle = angle > kLeadAngle ? angle - kLeadAngle : angle;
    scroll_->SetOffset(std::min(scrollAngle * kPixelsPerDegree, scroll_->MaxOffset()));
    scroll_->onValueChanged.Add({this, &SpurScroll::OnScrolled});
    scroll_->onGrab.Add({this, [this] { autoRotate_.Kill(); }});
    // The callback was added after the offset was set, so the first rotation is applied by hand.
    OnScrolled();
}

void SpurScroll::UpdateData() {
    for (SpurChapterLevelData& sector : sectors_) {
        sector.UpdateData(sector.Hotel());
    }
}

void SpurScroll::ShowCurTip(Node& marker) {
    curTip_ = &marker;
    PlaceMarker();
}

const SpurLevelCell* SpurScroll::CurCell() const {
    const int level = LevelCompontents::Instance().CurSpurlevel() - 1;
    const SpurLevelCell* cell = rightData_->GetLevelCell(level);
    return cell ? cell : leftData_->GetLevelCell(level);
}

void SpurScroll::PlaceMarker() const {
    // Init can swap sectors before ShowCurTip has handed over a marker.
    if (!curTip_) {
        return;
    }
    const SpurLevelCell* cell = CurCell();
    if (cell) {
        cell->ShowCurTip(*curTip_);
    }
    curTip_->SetActive(cell != nullptr);
}

void SpurScroll::RotateWithAngle(float angle) {
    autoRotate_.Kill();
    const float from = scroll_->Offset();
    const float to = std::clamp(from + angle * kPixelsPerDegree, 0.0F, scroll_->MaxOffset());
    // A nudge of 0.7 degrees lasts 14 frames of the current frame's length.
    const float seconds = Time::Delta() * std::abs(angle) * kNudgeFramesPerDegree;
    // The curve is a quarter circle: t = 0.5 is already 0.87 of the way. The tween stays linear so
    // that easing is not applied twice.
    const auto easeOutOnCircle = [this, from, to](float t) {
        scroll_->SetOffset(Lerp(from, to, std::sqrt(t * (2 - t))));
    };
    autoRotate_ = Tweens::Value(0, 1, seconds, {this, easeOutOnCircle}).SetEase(Ease::Linear);
}

float SpurScroll::Angle() const {
    return kLeadAngle + scroll_->Offset() / kPixelsPerDegree;
}

void SpurScroll::OnScrolled() {
    rotateRoot_->placement.rotation = Angle();
    ground_->placement.rotation = std::fmod(Angle() + groundPeriod_, groundPeriod_);
    // One jump may cross several hotels, and each pass moves the pair by one.
    while (BringSectorRound()) {
        std::swap(leftData_, rightData_);
        rightData_->Root().SetSiblingIndex(0);
        PlaceMarker();
    }
}

bool SpurScroll::BringSectorRound() {
    if (rightData_->Hotel() < maxChapterId_ && Angle() > rightData_->RightAngle()) {
        leftData_->UpdateData(rightData_->Hotel() + 1);
        return true;
    }
    if (leftData_->Hotel() > HotelIds::FirstHotel && Angle() < leftData_->LeftAngle()) {
        rightData_->UpdateData(leftData_->Hotel() - 1);
        return true;
    }
    return false;
}

}  // namespace bellhop
