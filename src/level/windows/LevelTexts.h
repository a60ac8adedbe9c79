#pragma once

/// The strings of the level's windows.
namespace bellhop::Text {

/// {0} is the level's number.
inline constexpr int LevelTitle = 10006;
inline constexpr int HardLevelTitle = 10041;
inline constexpr int LevelWonTitle = 10655;

inline constexpr int ThrowRule = 10019;
inline constexpr int LoseOrderRule = 10020;
inline constexpr int LoseGuestRule = 10021;

inline constexpr int TargetMissed = 10025;
inline constexpr int ThrowBroken = 10028;
inline constexpr int LoseOrderBroken = 10029;
inline constexpr int LoseGuestBroken = 10030;
inline constexpr int ConditionBroken = 10035;

/// {0} booster
inline constexpr int ReviveBooster = 10042;
/// {0} minutes
inline constexpr int ReviveMinutes = 10043;
/// {0} booster, {1} timed booster, {2} minutes
inline constexpr int ReviveTwoBoosters = 10044;
inline constexpr int ReviveCarryOn = 10045;
/// {0} guests, {1} seconds, {2} booster
inline constexpr int ReviveTimeAndBooster = 10046;
/// {0} guests, {1} seconds, {2} booster, {3} timed booster, {4} minutes
inline constexpr int ReviveTimeAndTwoBoosters = 10047;
/// {0} guests, {1} seconds
inline constexpr int ReviveTime = 10048;
inline constexpr int ReviveFree = 10831;

inline constexpr int QuitCostsEnergy = 10660;
inline constexpr int QuitCostsStreak = 10775;

}  // namespace bellhop::Text
