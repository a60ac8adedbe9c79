/*
 * Parses colour text, trying the exact lower-case names first and then hexadecimal digits, which
 * are brought to the eight-digit form before they are read.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <string>
#include <utility>

namespace bellhop {

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xE8403A},  {"green", 0x2F9E2C},
        {"blue", 0x2F95E6},  {"yellow", 0xFFD93B}, {"grey", 0x9A9A9A},
    };
    for (const auto& [name, rgb] : kNames) {
        if (text == name) {
            return Hex(rgb);
        }
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }

    std::string digits(text.substr(1));
    // Each digit is doubled, so "#f80" becomes ff8800 and, with the opacity added below, ff8800ff.
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so "#12x456" ends
    // early and is refused.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    return Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace bellhop
