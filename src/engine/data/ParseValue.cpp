/*
 * Converts attribute text to typed values, with the compound forms built from the simple ones.
 * Lists are cut into pieces, and each piece goes back to the ParseValue overload of its element
 * type; vectors and insets are read as short lists of floats. A false answer means the text did
 * not fit, and the target may have been changed by then.
 */
#include "engine/core/Strings.h"
#include "engine/data/Element.h"

namespace bellhop {
namespace {

// Leaves `value` as it was when parsing failed.
template <class T>
bool Assign(const std::optional<T>& parsed, T& value) {
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

template <class T>
bool ParsePieces(const std::vector<std::string_view>& pieces, std::vector<T>& values) {
    // Sizing the list first drops its old contents and gives each piece a slot to parse into.
    // After a failure the slots from the bad piece on are not all filled.
    values.assign(pieces.size(), T{});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!ParseValue(Trim(pieces[i]), values[i])) {
            return false;
        }
    }
    return true;
}

template <class T>
bool ParseCommaList(std::string_view text, std::vector<T>& values) {
    // Blank text is a valid, empty list.
    return ParsePieces(Trim(text).empty() ? std::vector<std::string_view>() : Split(text, ','), values);
}

/// Reads `count` numbers, or one that stands for them all.
bool ParseTuple(std::string_view text, std::size_t count, std::vector<float>& numbers) {
    if (!ParseCommaList(text, numbers)) {
        return false;
    }
    // With a count of 4, "8" becomes 8, 8, 8, 8, while "1,2" and blank text fail the size check
    // below.
    if (numbers.size() == 1) {
        numbers = std::vector<float>(count, numbers.front());
    }
    return numbers.size() == count;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) {
    return Assign(ParseNumber<int>(text), value);
}

bool ParseValue(std::string_view text, float& value) {
    return Assign(ParseNumber<float>(text), value);
}

bool ParseValue(std::string_view text, std::string& value) {
    // Takes the text untrimmed and cannot fail; in a list, ParsePieces has already trimmed it.
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    std::vector<float> numbers;
    if (!ParseTuple(text, 2, numbers)) {
        return false;
    }
    value = {numbers[0], numbers[1]};
    return true;
}

bool ParseValue(std::string_view text, Insets& value) {
    std::vector<float> numbers;
    if (!ParseTuple(text, 4, numbers)) {
        return false;
    }
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    return Assign(Color::Parse(text), value);
}

bool ParseValue(std::string_view text, Ease& value) {
    return Assign(ParseEase(text), value);
}

bool ParseValue(std::string_view text, std::vector<int>& value) {
    return ParseCommaList(text, value);
}

bool ParseValue(std::string_view text, std::vector<float>& value) {
    return ParseCommaList(text, value);
}

bool ParseValue(std::string_view text, std::vector<std::string>& value) {
    return ParseCommaList(text, value);
}

bool ParseValue(std::string_view text, std::vector<Vec2>& value) {
    // White space parts the vectors and commas part their numbers, so "0,0 10,5" gives two vectors
    // and "3" gives (3, 3). A space after a comma would cut a vector in two.
    return ParsePieces(SplitWords(text), value);
}

}  // namespace bellhop
