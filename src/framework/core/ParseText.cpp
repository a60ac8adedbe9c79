/*
 * Holds the scalar and vector overloads of ParseText and the splitting that the list and map
 * templates share. Each nesting level takes its separator through SplitLevel and hands the rest of
 * the separators on to the level inside it.
 */
#include "framework/core/ParseText.h"

namespace bellhop {
namespace {

template <class Number>
bool ParseNumberInto(std::string_view text, Number& value) {
    const auto number = ParseNumber<Number>(text);
    // A failed parse still overwrites the value, with 0.
    value = number.value_or(0);
    return number.has_value();
}

}  // namespace

bool ParseText(std::string_view text, int& value, std::string_view) {
    return ParseNumberInto(text, value);
}

bool ParseText(std::string_view text, float& value, std::string_view) {
    return ParseNumberInto(text, value);
}

bool ParseText(std::string_view text, double& value, std::string_view) {
    return ParseNumberInto(text, value);
}

bool ParseText(std::string_view text, std::string& value, std::string_view) {
    value = text;
    return true;
}

bool ParseText(std::string_view text, bool& value, std::string_view) {
    value = ParseNumber<int>(text).value_or(0) != 0;
    return true;
}

bool ParseText(std::string_view text, Vec2& value, std::string_view separators) {
    std::vector<std::string_view> pieces = detail::SplitLevel(text, separators, ',');
    // Empty pieces go before the count, so "1,,2" reads as x 1 and y 2. A third piece is never
    // parsed.
    std::erase(pieces, std::string_view());
    return (pieces.size() == 2 || pieces.size() == 3) && ParseText(pieces[0], value.x) && ParseText(pieces[1], value.y);
}

std::vector<std::string_view> detail::SplitLevel(std::string_view text, std::string_view& separators, char fallback) {
    char separator = fallback;
    if (!separators.empty()) {
        separator = separators.front();
        // The caller's view shrinks even when the text is empty; a caller that splits several
        // records needs a fresh copy for each.
        separators.remove_prefix(1);
    }
    return text.empty() ? std::vector<std::string_view>() : Split(text, separator);
}

}  // namespace bellhop
