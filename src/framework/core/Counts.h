#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bellhop::Counts {

/// The largest count of anything: what the game holds, what any source (a mail, a pack, a reward, a purchase, the
/// cloud) may bring and what the cloud record takes. It is the largest int, so that no save of an earlier build, whose
/// gains already stopped there, holds more than it.
inline constexpr int kLargest = std::numeric_limits<int>::max();

/// A wide result brought within what a count may be. Below, a count stops where an int does: a cost larger than the
/// balance leaves the balance negative, as it always has.
constexpr int Bounded(std::int64_t wide) {
    return static_cast<int>(std::clamp<std::int64_t>(wide, std::numeric_limits<int>::min(), kLargest));
}

/// A count with `added` added (or taken, when it is negative); a gain beyond the bound fills the count to it.
constexpr int Add(int held, int added) {
    return Bounded(std::int64_t{held} + added);
}

/// A count with `taken` taken away, which stops at the bottom of an int rather than wrap.
constexpr int Less(int held, int taken) {
    return Bounded(std::int64_t{held} - taken);
}

/// A count multiplied, within the bound.
constexpr int Times(int count, int factor) {
    return Bounded(std::int64_t{count} * factor);
}

}  // namespace bellhop::Counts
