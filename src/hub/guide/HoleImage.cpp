/*
 * Draws a dark layer with a soft-edged hole over a target node and sorts taps into those in the
 * hole and those elsewhere. SetSingleTargetHole starts the Shrinking phase, Update advances it,
 * and Draw derives the hole from the target's present size and position in each frame. Taps count
 * only in the Settled phase, which is also the state after ResetHole.
 */
#include "hub/guide/HoleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/gfx/Painter.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace bellhop {
namespace {

constexpr int kSegmentsToACorner = 12;
/// The corners of a hole that is not round.
constexpr float kCornerRadius = 32;
/// The width over which the rim fades.
constexpr float kFeather = 12;
/// Beyond every edge of the screen, from anywhere on it.
constexpr float kFarAway = 4000;

/// A point of the hole's rim, and the direction that leads straight out from it.
struct RimPoint {
    Vec2 position;
    Vec2 outward;
};

/// A rectangle's rim, anticlockwise, with elliptic corners.
std::vector<RimPoint> Rim(Vec2 center, Vec2 halfSize, Vec2 corner) {
    // The order must match the angle below, which starts at 0 and gains a quarter turn with each
    // quadrant.
    constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<RimPoint> rim;
    for (float quarterTurns = 0; const Vec2 quadrant : kQuadrants) {
        // Both ends are included, so a corner has 13 points and the rim 52. The last point of one
        // corner and the first of the next share a direction and span the straight side between
        // them.
        for (int segment = 0; segment <= kSegmentsToACorner; ++segment) {
            const float turns = quarterTurns + static_cast<float>(segment) / kSegmentsToACorner;
            const float angle = turns * std::numbers::pi_v<float> / 2;
            const Vec2 outward{std::cos(angle), std::sin(angle)};
            // With halfSize {100, 50} and corner {32, 32}, the first point is center + {68, 18} +
            // {32, 0}, on the right edge. Where corner equals halfSize the first term vanishes and
            // the rim is an ellipse.
            rim.push_back({center + (halfSize - corner) * quadrant + corner * outward, outward});
        }
        ++quarterTurns;
    }
    return rim;
}

/// Adds the triangles of a band that runs round the rim, between two distances from it.
void AddBand(const std::vector<RimPoint>& rim, std::pair<float, Color> inner, std::pair<float, Color> outer,
             std::vector<Painter::ColoredPoint>& triangles) {
    const auto at = [](const RimPoint& point, const std::pair<float, Color>& edge) {
        return Painter::ColoredPoint{point.position + point.outward * edge.first, edge.second};
    };
    for (std::size_t index = 0; index < rim.size(); ++index) {
        const RimPoint& from = rim[index];
        // The remainder joins the last point to the first; without it the band would have a gap.
        const RimPoint& to = rim[(index + 1) % rim.size()];
        triangles.insert(triangles.end(), {at(from, inner), at(from, outer), at(to, outer), at(from, inner),
                                           at(to, outer), at(to, inner)});
    }
}

}  // namespace

void HoleImage::Read(const Element& fields) {
    Graphic::Read(fields);
    fields.Read("ScaleRange", scaleRange_);
    fields.Read("time", time_);
    // Update divides by this time.
    if (time_ <= 0) {
        fields.Fail("needs a time above 0");
    }
}

void HoleImage::Draw(const DrawContext& context) {
    Color dark = color;
    dark.a *= context.opacity;
    if (dark.a <= 0) {
        return;
    }
    if (!target_) {
        context.painter.DrawRect(context.toScreen, node().LocalRect(), {.color = dark});
        return;
    }
    // Halfway through Shrinking a scaleRange_ of 1.4 gives 1.2, so a target 200 wide has a half
    // width of 120. The phase has to be tested because timer_ is back at 0 once it ends, and the
    // hole would jump open again.
    const Vec2 halfSize = target_->Size() / 2 * (phase_ == Phase::Shrinking ? std::lerp(scaleRange_, 1.0F, timer_) : 1);
    // Keeps the corners within the target: one of 40 by 100 gets a radius of 20 instead of 32.
    const float radius = std::min({kCornerRadius, halfSize.x, halfSize.y});
    const std::vector<RimPoint> rim = Rim(target_->LocalPosition(), halfSize, round_ ? halfSize : Vec2{radius, radius});

    Color clear = dark;
    clear.a = 0;
    std::vector<Painter::ColoredPoint> triangles;
    AddBand(rim, {0, clear}, {kFeather, dark}, triangles);
    // Starts where the feather ends, with the same colour, and reaches past the screen, so no
    // separate background is drawn.
    AddBand(rim, {kFeather, dark}, {kFarAway, dark}, triangles);
    context.painter.DrawTriangles(context.toScreen, triangles);
}

void HoleImage::SetSingleTargetHole(Node& target, HoleType holeType) {
    target_ = &target;
    curHoleType_ = holeType;
    phase_ = Phase::Shrinking;
    timer_ = 0;
    // A rectangular frame stays hidden until Update finishes the shrinking, while a Circel's image
    // starts empty and is filled in a phase of its own. DoubleCircel takes neither branch, so
    // round_ stays as it was.
    if (holeType == HoleType::Rect) {
        round_ = false;
        target.SetActive(false);
    } else if (holeType == HoleType::Circel) {
        round_ = true;
        UpdateFillAmount(0);
    }
}

void HoleImage::ResetHole() {
    target_ = nullptr;
    phase_ = Phase::Settled;
    screenBack_ = {};
    holeBack_ = {};
}

void HoleImage::UpdateFillAmount(float fill) {
    if (Image* image = target_ ? target_->Get<Image>() : nullptr) {
        image->fill.amount = fill;
    }
}

void HoleImage::Update() {
    if (phase_ == Phase::Settled || !target_) {
        return;
    }
    // Capped at 1, so a long frame cannot shrink the hole below the target's size.
    timer_ = std::min(timer_ + Time::Delta() / time_, 1.0F);
    if (phase_ == Phase::Filling) {
        UpdateFillAmount(timer_);
    }
    if (timer_ < 1) {
        return;
    }
    timer_ = 0;
    // Only a Circel has a second phase. With a time_ of 0.5 it takes taps after about one second,
    // the other shapes after half a second.
    phase_ = phase_ == Phase::Shrinking && curHoleType_ == HoleType::Circel ? Phase::Filling : Phase::Settled;
    target_->SetActive(true);
}

void HoleImage::OnPointerClick(const PointerEvent& event) {
    if (phase_ != Phase::Settled) {
        return;
    }
    // What the tap sets off may reset the hole and open the next one, whose callbacks must not hear of it.
    if (isPassEvent && target_ && target_->WorldRect().Contains(Canvas::FromScreen(event.position))) {
        const Callback<Vec2> holeBack = holeBack_;
        // The tap is delivered first, so the callback runs when what lies beneath has already
        // reacted.
        PassEvent(event.position);
        holeBack(event.position);
    } else {
        const Action screenBack = screenBack_;
        screenBack();
    }
}

void HoleImage::PassEvent(Vec2 screenPoint) {
    for (Node* hit : PointerRouter::HitTest(screenPoint)) {
        // Skips this node and its children, which lie under the same point and would otherwise get
        // the tap back. The first node that accepts it ends the search.
        if (!hit->IsWithin(node()) && PointerRouter::DeliverTap(*hit, screenPoint)) {
            return;
        }
    }
}

}  // namespace bellhop
