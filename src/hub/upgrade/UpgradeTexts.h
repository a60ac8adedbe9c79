/*
 * Names the ids under which texts of the upgrade screens are looked up; the code passes them to
 * `StringConfMgr::GetLanguage`, some with a value to fill in.
 */
#pragma once

namespace bellhop::Text {

inline constexpr int CheckInIncome = 10371;
inline constexpr int CheckOutIncome = 10372;
inline constexpr int SalesIncome = 10373;
inline constexpr int WorkTime = 10374;
inline constexpr int Capacity = 10375;
inline constexpr int ExtraWaitTime = 10376;
// Takes the number of the unlocking level.
inline constexpr int InstallationUnlocksAt = 10604;
inline constexpr int VideoDelivers = 10735;
inline constexpr int VideoHalvesDelivery = 10736;
inline constexpr int BathIncome = 10771;
inline constexpr int FastDeliveryTip = 30058;
inline constexpr int InstantDeliveryTip = 30059;
inline constexpr int PlainDeliveryTip = 30060;
// Takes the installation's level.
inline constexpr int InstallationLevel = 30061;

}  // namespace bellhop::Text
