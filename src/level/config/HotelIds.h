#pragma once

/// The arithmetic that builds the ids of levels, installations and needs from their hotel's id.
namespace bellhop::HotelIds {

inline constexpr int FirstHotel = 11;
inline constexpr int SpurLevelsPerHotel = 20;
inline constexpr int SpurGroupSize = 5;

/// The hotel of a level or an installation.
constexpr int HotelOf(int id) {
    return id / 1000;
}
constexpr int HotelOfNeed(int needId) {
    return needId / 100;
}

/// Tells a need, which combines the products of several installations, from the id of one installation.
constexpr bool IsNeed(int id) {
    return id < 10000;
}

/// Level `number` of a hotel's main road, counted from 1.
constexpr int MainLevel(int hotel, int number) {
    return hotel * 1000 + 100 + number;
}
constexpr int SpurLevel(int hotel, int number) {
    return hotel * 1000 + 500 + number;
}
constexpr bool IsSpur(int level) {
    return level >= SpurLevel(HotelOf(level), 1);
}

/// The number shown for a main level. It starts again at 1 in each hotel.
constexpr int MainNumber(int level) {
    return level - MainLevel(HotelOf(level), 0);
}

/// The number shown for a spur level. It runs on from hotel to hotel.
constexpr int SpurNumber(int level) {
    return (HotelOf(level) - FirstHotel) * SpurLevelsPerHotel + level - SpurLevel(HotelOf(level), 0);
}

/// A loss never takes the spur road back past the first level of a group, and the last level of a group pays a reward.
constexpr bool OpensSpurGroup(int level) {
    return level % SpurGroupSize == 1;
}
constexpr bool ClosesSpurGroup(int level) {
    return level % SpurGroupSize == 0;
}

inline constexpr int FirstLevel = MainLevel(FirstHotel, 1);
inline constexpr int FirstSpurLevel = SpurLevel(FirstHotel, 1);

}  // namespace bellhop::HotelIds
