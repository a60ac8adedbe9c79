/*
 * Loads the player's texts and looks them up by id. Escapes are resolved once, while a row is
 * read, so GetLanguage returns finished text and Fill only has to replace the placeholders.
 */
#include "framework/text/StringConfMgr.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "framework/core/ZLogger.h"

namespace bellhop {
namespace {

constexpr std::size_t kEscapeDigits = 4;

/// Appends the character of the four hex digits at the start of `text` and takes them off.
bool TakeUnicodeEscape(std::string_view& text, std::string& result) {
    const std::string_view digits = text.substr(0, kEscapeDigits);
    unsigned code = 0;
    // Parsing stops at the first character that is not a hex digit, so "00e9" passes while "12" or
    // "12xy" fails and leaves the text untouched.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr - digits.data() != kEscapeDigits) {
        return false;
    }
    result += EncodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
    text.remove_prefix(kEscapeDigits);
    return true;
}

std::string Unescape(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        const bool escaped = text.front() == '\\' && text.size() > 1;
        const char next = text[escaped ? 1 : 0];
        text.remove_prefix(escaped ? 2 : 1);
        if (!escaped) {
            result += next;
        } else if (next != 'u' || !TakeUnicodeEscape(text, result)) {
            // An unknown escape yields its own character, so a doubled backslash gives one, and a
            // 'u' without four hex digits stays a plain 'u'.
            result += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
        }
    }
    return result;
}

}  // namespace

void StringConf::SetProperty(TableRow& row) {
    // The last column is English, for maintainers.
    row.Read(id, chinese, Unread{});
    chinese = Unescape(chinese);
}

std::string StringConfMgr::GetLanguage(int id) {
    const StringConf* row = Instance().GetModel(id);
    return row ? row->chinese : std::string();
}

std::string StringConfMgr::Fill(int id, fmt::format_args args) {
    std::string text = GetLanguage(id);
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        ZLogger::LogError("string.csv, id {}: \"{}\" cannot be filled in: {}", id, text, error.what());
        return text;
    }
}

}  // namespace bellhop
