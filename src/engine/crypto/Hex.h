#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bellhop {

/// Two upper-case digits a byte.
std::string ToHex(std::string_view bytes);

/// Reads digits of either case; nothing when their number is odd or one is no hex digit.
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace bellhop
