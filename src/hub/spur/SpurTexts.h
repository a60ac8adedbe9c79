/*
 * Gives names to the text ids of the spur road and its tickets; the values skip 10898 and 10904,
 * so they cannot be found by counting up.
 */
#pragma once

namespace bellhop::Text {

inline constexpr int SpurQuitFallsBack = 10895;
inline constexpr int SpurCheckpoint = 10896;
inline constexpr int SpurVideoKeepsProgress = 10897;
inline constexpr int SpurLevelAhead = 10899;
inline constexpr int SpurRewardAhead = 10900;
inline constexpr int SpurRewardTitle = 10901;
inline constexpr int SpurRoadClosed = 10902;
inline constexpr int SpurRoadFinished = 10903;
inline constexpr int TicketsAlreadyFull = 10905;
inline constexpr int TicketsFull = 10906;
inline constexpr int SpurLossFallsBack = 10907;

}  // namespace bellhop::Text
