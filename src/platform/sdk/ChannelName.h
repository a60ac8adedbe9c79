#pragma once

#include <string_view>

// The values that the start settings "channelName", "platform" and "envVersion" can have.
namespace bellhop {

namespace ChannelName {
/// Logs in and rewards videos without the host.
inline constexpr std::string_view development = "0";
inline constexpr std::string_view wx = "wx";
inline constexpr std::string_view appstore = "appstore";
inline constexpr std::string_view vivo = "vivo";
inline constexpr std::string_view oppo = "oppo";
inline constexpr std::string_view huawei = "huawei";
inline constexpr std::string_view m233 = "m233";
inline constexpr std::string_view haoyou = "haoyoukuaibao";
inline constexpr std::string_view toutiao = "toutiao";
inline constexpr std::string_view guanbao = "official";
}  // namespace ChannelName

namespace GamePlatform {
inline constexpr std::string_view andorid = "android";
inline constexpr std::string_view ios = "ios";
inline constexpr std::string_view windows = "windows";
inline constexpr std::string_view editor = "editor";
inline constexpr std::string_view devtools = "devtools";
}  // namespace GamePlatform

namespace GameEnvVersion {
inline constexpr std::string_view develop = "develop";
inline constexpr std::string_view trial = "trial";
inline constexpr std::string_view release = "release";
}  // namespace GameEnvVersion

}  // namespace bellhop
