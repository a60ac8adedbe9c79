/*
 * Names the text ids that the shop's screens show. AdMgr.cpp adds two names of its own to the same
 * namespace, so a constant here must not reuse one of those with another value.
 */
#pragma once

namespace bellhop::Text {
inline constexpr int EnergyTitle = 10609;
inline constexpr int EnergyForVideo = 10610;
inline constexpr int EnergyForDiamonds = 10611;
inline constexpr int EnergyDescription = 10612;
/// Follows the tenths of the original price that an offer costs.
inline constexpr int DiscountSuffix = 10672;
inline constexpr int StorePrice = 10686;
inline constexpr int ShopItemCount = 30009;
inline constexpr int SeeGoldTrack = 30040;
inline constexpr int FirstPurchaseBonus = 50010;
inline constexpr int SavingPotKeepPlaying = 60001;
inline constexpr int SavingPotForSale = 60002;
inline constexpr int SavingPotTakeItNow = 60003;
inline constexpr int SavingPotPlay = 60004;
inline constexpr int SavingPotFull = 60010;
}  // namespace bellhop::Text
