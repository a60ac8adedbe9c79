/*
 * Cuts text into views and converts between UTF-8 and code points. Trim, Split and SplitWords copy
 * no characters, so their results last only as long as the text they were given. Decoding never
 * fails: it goes on past malformed input and leaves replacement characters there.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>

namespace bellhop {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a lead byte. A count
    // of 1 marks a continuation byte with no lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead is dropped before the checks, so after a malformed sequence decoding resumes
    // at the very next byte, and the caller's loop always advances.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return kReplacementCharacter;
    }
    // Masks off the length bits. For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    return character <= 0x10FFFF ? character : kReplacementCharacter;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) {
        return {};
    }
    // The last search cannot fail, since a character other than white space was found above.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is a piece even when empty, so "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The text still starts with the word just stored, so its size is what to skip.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        if (character < 0x80) {
            bytes += static_cast<char>(character);
            continue;
        }
        const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte. U+20AC has two trailing bytes, so E0 | 2 gives E2, and the
        // loop adds 82 and AC.
        bytes += static_cast<char>(0xFF << (7 - trailing) | character >> (6 * trailing));
        for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
            bytes += static_cast<char>(0x80 | (character >> shift & 0x3F));
        }
    }
    return bytes;
}

}  // namespace bellhop
