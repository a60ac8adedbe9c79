/*
 * Turns name and value pairs into the text of a query or form body, and back. Names and values are
 * escaped before they are joined and unescaped after the split, so a "&" or "=" inside a value
 * survives the round trip.
 */
#include "engine/net/Form.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/crypto/Hex.h"

namespace bellhop {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string PercentDecode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the "%": in "a%4", i is 1 and 3 < 3 fails, so it is kept as
        // it stands.
        const auto escaped = text[i] == '%' && i + 2 < text.size() ? FromHex(text.substr(i + 1, 2)) : std::nullopt;
        if (escaped) {
            plain += *escaped;
            i += 2;
        } else {
            // Forms may write a space as "+"; PercentEncode writes "%20", which is read back as
            // well.
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += '%' + ToHex({&c, 1});
        }
    }
    return encoded;
}

std::string EncodeForm(const Form& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return text;
}

std::map<std::string, std::string> DecodeForm(std::string_view text) {
    std::map<std::string, std::string> fields;
    for (const std::string_view field : Split(text, '&')) {
        // The first "=" splits, so "a=b=c" gives "b=c". A field without one is left out, and a
        // repeated name keeps its last value.
        if (const std::size_t equals = field.find('='); equals != std::string_view::npos) {
            fields[PercentDecode(field.substr(0, equals))] = PercentDecode(field.substr(equals + 1));
        }
    }
    return fields;
}

}  // namespace bellhop
