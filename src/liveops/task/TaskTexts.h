#pragma once

namespace bellhop {

namespace Text {

/// The label of a button that claims an achievement's star or the day's sign-in.
inline constexpr int ClaimReward = 10606;

}  // namespace Text

}  // namespace bellhop
