/*
 * Draws 64-bit numbers by stepping a counter and scrambling it, then fits them into integer or
 * float ranges.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace bellhop {

std::uint64_t Chance::Next() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Chance::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as the distance between two ints can overflow an int. For 3 to 7 the width is
    // 4 and the remainder 0 to 3.
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Chance::Range(float min, float max) {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so unit stays below 1.
    const float unit = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    const float value = min + (max - min) * unit;
    // Rounding can land on the excluded end.
    return max > min ? std::min(value, std::nextafter(max, min)) : value;
}

}  // namespace bellhop
