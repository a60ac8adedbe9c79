/*
 * Burst picks the random starting values of the pieces, and Draw computes each position from those
 * values and the age alone, so the pieces themselves do not change in flight. Update only advances
 * the shared age. A new Burst resets it and replaces the pieces still flying.
 */
#include "ui/widgets/Confetti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Node.h"

namespace bellhop {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kFastestSpin = 420;
constexpr float kPieceFadeSeconds = 0.3F;

}  // namespace

void Confetti::Read(const Element& fields) {
    Graphic::Read(fields);
    SpriteLibrary::Read(fields, "sprite", sprite);
    fields.Read("count", count_);
    fields.Read("angle", angle_);
    fields.Read("speed", speed_);
    fields.Read("gravity", gravity_);
    fields.Read("life", life_);
    fields.Read("spread", spread_);
    fields.Read("scale", scale_);
    // Draw divides by the drag, so zero cannot be allowed.
    if (fields.Read("drag", drag_) && drag_ <= 0) {
        fields.Fail("needs a drag above 0");
    }
    for (const std::string& text : fields.Get<std::vector<std::string>>("colors")) {
        if (!ParseValue(text, colors_.emplace_back())) {
            fields.Fail("has a malformed colour: " + text);
        }
    }
}

void Confetti::Burst() {
    age_ = 0;
    pieces_.clear();
    for (int i = 0; i < count_; ++i) {
        const float angle = Random::Range(angle_.x, angle_.y) * kRadiansPerDegree;
        pieces_.push_back({.origin = node().LocalRect().At({Random::Range(0.0F, 1.0F), Random::Range(0.0F, 1.0F)}),
                           .velocity = Vec2{std::cos(angle), std::sin(angle)} * Random::Range(speed_.x, speed_.y),
                           .delay = Random::Range(0.0F, spread_),
                           .spin = Random::Range(-kFastestSpin, kFastestSpin),
                           .color = colors_.empty() ? color : colors_[Random::Index(colors_)]});
    }
}

void Confetti::Update() {
    age_ += Time::Delta();
}

void Confetti::Draw(const DrawContext& context) {
    // The steady speed at which drag balances gravity: gravity 1500 and drag 1 give 1500 pixels a
    // second downwards.
    const Vec2 fall{0, -gravity_ / drag_};
    for (const Piece& piece : pieces_) {
        const float time = age_ - piece.delay;
        // A piece stays hidden until its own delay has passed and then lives for life_ seconds, so
        // the last ones can end spread_ seconds after the first.
        if (!sprite || time < 0 || time > life_) {
            continue;
        }
        // The throw dies away exponentially, into a steady fall.
        const Vec2 position =
            piece.origin + fall * time + (piece.velocity - fall) * (1 - std::exp(-drag_ * time)) / drag_;
        const float turn = piece.spin * time;
        // The cosine narrows the width to nothing at a quarter turn and then mirrors it, which
        // looks like a flip in depth, while the sprite also turns in the plane at half that rate.
        const Vec2 tumble{scale_ * std::cos(turn * kRadiansPerDegree), scale_};
        Brush brush;
        // The factor stays at 1 until the last 0.3 seconds; with 0.15 left it is a half.
        brush.color = piece.color.WithAlpha(context.opacity * std::min(1.0F, (life_ - time) / kPieceFadeSeconds));
        context.painter.DrawSprite(*sprite, context.PixelsToScreen() * Affine::Compose(position, turn / 2, tumble),
                                   brush);
    }
}

}  // namespace bellhop
