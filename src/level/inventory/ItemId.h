#pragma once

/// The rows of the "item" table that code names.
namespace bellhop::ItemId {

inline constexpr int ReviveCoin = 6;
/// Raises the energy cap while the paid track of the battle pass lasts.
inline constexpr int PassEnergy = 7;
/// Halves delivery times while the paid track of the battle pass lasts.
inline constexpr int FastDelivery = 8;
inline constexpr int InstantDelivery = 9;
inline constexpr int SpurTicket = 10;

/// Stands for the gold of the current hotel, whichever item that is.
inline constexpr int Gold = 1001;
inline constexpr int Diamond = 1002;
inline constexpr int Energy = 1003;
inline constexpr int UnlimitedEnergy = 1004;
/// The gold of the hotels on the second map page.
inline constexpr int Silver = 1101;

/// The pieces of the five boosters, in the boosters' order.
inline constexpr int FirstBoosterPiece = 3101;
inline constexpr int LastBoosterPiece = 3105;

}  // namespace bellhop::ItemId
