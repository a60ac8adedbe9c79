/*
 * Maps the progress of a movement, from 0 to 1, to an eased value. The basic curves ease in, the
 * Out and InOut templates derive variants from them, and one table serves both Eased and
 * ParseEase.
 */
#include "engine/math/Ease.h"

#include <cmath>
#include <numbers>

namespace bellhop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Curve = float (*)(float);

float Straight(float t) {
    return t;
}

float Held(float) {
    return 0;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Circle(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158F;
    // Dips below zero before it rises: at 0.5 it gives about -0.09.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Spring(float t) {
    // At 0 the sine is -1, so the curve starts at 0; it then swings around 1 ever more weakly.
    return std::exp2(-10 * t) * std::sin((t * 10 - 0.75F) * 2 * kPi / 3) + 1;
}

/// A fall and three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
    const float x = t * 2.75F;
    if (x < 1) {
        return Quad(x);
    }
    if (x < 2) {
        return Quad(x - 1.5F) + 0.75F;
    }
    return x < 2.5F ? Quad(x - 2.25F) + 0.9375F : Quad(x - 2.625F) + 0.984375F;
}

template <Curve In>
float Out(float t) {
    // Runs the curve backwards and upside down: Quad at 0.25 gives 0.0625, Out<Quad> gives 1 -
    // 0.5625 = 0.4375.
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
    return t < 0.5F ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

/// In the order of Ease.
constexpr NamedCurve kCurves[] = {
    {"Linear", Straight},
    {"Step", Held},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"OutCirc", Out<Circle>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"OutElastic", Spring},
    {"OutBounce", Bounce},
};
// Catches a missing row, but not two swapped ones. It counts on OutBounce being the last Ease.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::OutBounce) + 1);

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact for every curve, even for Spring, which only comes close to 1, and for
    // Held, which jumps to 1 here.
    if (t <= 0) {
        return 0;
    }
    return t >= 1 ? 1 : kCurves[static_cast<std::size_t>(ease)].curve(t);
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        if (kCurves[i].name == name) {
            return static_cast<Ease>(i);
        }
    }
    return std::nullopt;
}

}  // namespace bellhop
