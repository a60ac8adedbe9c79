#pragma once

namespace bellhop::Text {

inline constexpr int PassChestLocked = 30019;
inline constexpr int PassChestClaim = 30025;
/// Takes the price.
inline constexpr int PassPrice = 30026;
/// Takes the number of levels.
inline constexpr int PassLevelsInPack = 30042;
inline constexpr int PassTipNeedsGold = 30050;
inline constexpr int PassTipNeedsLevel = 30051;
inline constexpr int PassTipChest = 30052;

}  // namespace bellhop::Text
