/*
 * Converts bytes to hex digits and back, two digits to a byte; empty input gives an empty string
 * in both directions.
 */
#include "engine/crypto/Hex.h"

#include <charconv>

namespace bellhop {

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, because a negative char would index outside the digits.
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte / 16];
        hex += kDigits[byte % 16];
    }
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const char* pair = hex.data() + i;
        unsigned char byte = 0;
        // Parsing stops at the first character that is no digit, so "4G" ends one short and is
        // refused. Two digits reach at most 255, which fits the byte.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace bellhop
