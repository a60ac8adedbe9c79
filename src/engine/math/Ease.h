#pragma once

#include <optional>
#include <string_view>

namespace bellhop {

/// How a change is spread over its duration. `Step` holds the start value until the end.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The eased progress at `t`, which runs from 0 to 1. It is exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

/// The easing of that name, spelt as above.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace bellhop
