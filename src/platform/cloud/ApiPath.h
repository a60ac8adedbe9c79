#pragma once

/// The paths below the base addresses of the cloud store and the order server.
namespace bellhop::ApiPath {
inline constexpr const char* GetData = "/api/game/get_data";
inline constexpr const char* SaveData = "/api/game/save_data";
inline constexpr const char* GetAllData = "/api/game/get_all_data";
inline constexpr const char* UpdateUseStatus = "/api/pay/updateUseStatus";
inline constexpr const char* GetOrder = "/api/pay/getOrder";
inline constexpr const char* PayResult = "/api/pay/result";
}  // namespace bellhop::ApiPath
