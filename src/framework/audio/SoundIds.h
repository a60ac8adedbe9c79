#pragma once

/// The rows of the "sound" table that code plays. docs/sound.md lists those that tables and prefabs name.
namespace bellhop::Sound {

inline constexpr int None = 0;

// Music
/// Plays from the start of a level until the sound of its victory or defeat stops it.
inline constexpr int LevelStart = 1;
inline constexpr int BootMusic = 100;
/// The music of the first map page; each later page has the next id.
inline constexpr int FirstHotelMusic = 101;

// Windows and the hub
inline constexpr int Button = 200;
inline constexpr int BoosterSelect = 201;
inline constexpr int BoosterDeselect = 202;
inline constexpr int Reward = 203;
inline constexpr int PopUp = 204;
inline constexpr int CoinBurst = 205;
inline constexpr int InstallationLevelUp = 208;
inline constexpr int DeliveryTruck = 209;
inline constexpr int GiftOpen = 319;
inline constexpr int SavingPot = 359;
inline constexpr int GiftReached = 360;

// Levels
inline constexpr int TargetBanner = 300;
inline constexpr int GuestNeed = 301;
inline constexpr int GuestServed = 302;
inline constexpr int RoomIncome = 303;
inline constexpr int MissingItem = 304;
inline constexpr int Cleaning = 305;
inline constexpr int Victory = 306;
inline constexpr int Defeat = 307;
inline constexpr int Revive = 308;
inline constexpr int GoldRoll = 309;
inline constexpr int PatienceBooster = 310;
inline constexpr int CleanAllBooster = 311;
/// Staff at work, and any installation that names no work sound of its own.
inline constexpr int Work = 312;
inline constexpr int TargetReached = 313;
inline constexpr int ThrowAway = 314;
inline constexpr int FiveSecondsLeft = 315;
inline constexpr int TimeUp = 316;
inline constexpr int Smile = 318;
inline constexpr int PatienceOut = 320;
inline constexpr int ReviveOffer = 321;
inline constexpr int RoomDoor = 356;

}  // namespace bellhop::Sound
