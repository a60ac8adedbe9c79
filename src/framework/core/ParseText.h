#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/math/Vec2.h"

namespace bellhop {

/// ParseText turns a table cell or a saved text into a value and answers false when it does not have that form.
/// `separators` holds one character for each level of nesting, the outermost first: "|," reads "1,2|3" as a list of
/// lists. Levels that it does not cover use "," for the innermost and ";" above.
bool ParseText(std::string_view text, int& value, std::string_view separators = {});
bool ParseText(std::string_view text, float& value, std::string_view separators = {});
bool ParseText(std::string_view text, double& value, std::string_view separators = {});
bool ParseText(std::string_view text, std::string& value, std::string_view separators = {});

/// True for a whole number other than 0; any other text is false.
bool ParseText(std::string_view text, bool& value, std::string_view separators = {});

/// "x,y"; a third number is allowed and ignored.
bool ParseText(std::string_view text, Vec2& value, std::string_view separators = {});

/// An enumerator by its number or, where a `bool ParseValue(std::string_view, Enum&)` stands beside the enum, its name.
template <class Enum>
requires std::is_enum_v<Enum>
bool ParseText(std::string_view text, Enum& value, std::string_view = {}) {
    if (const auto number = ParseNumber<int>(text)) {
        value = static_cast<Enum>(*number);
        return true;
    }
    if constexpr (requires { ParseValue(text, value); }) {
        return ParseValue(Trim(text), value);
    }
    return false;
}

/// An empty text is an empty list. Empty pieces are dropped from lists of texts and of vectors.
template <class T>
bool ParseText(std::string_view text, std::vector<T>& list, std::string_view separators = {});

/// Records of a key and a value; further pieces are ignored, and a key must not repeat.
template <class Key, class T>
bool ParseText(std::string_view text, std::map<Key, T>& pairs, std::string_view separators = {});

namespace detail {

template <class T>
inline constexpr bool kHasPieces = std::is_same_v<T, Vec2>;
template <class T>
inline constexpr bool kHasPieces<std::vector<T>> = true;

/// Splits the text at the first of the separators, or else at `fallback`, and uses that separator up.
std::vector<std::string_view> SplitLevel(std::string_view text, std::string_view& separators, char fallback);

}  // namespace detail

template <class T>
bool ParseText(std::string_view text, std::vector<T>& list, std::string_view separators) {
    list.clear();
    for (const std::string_view piece : detail::SplitLevel(text, separators, detail::kHasPieces<T> ? ';' : ',')) {
        if (piece.empty() && (std::is_same_v<T, std::string> || std::is_same_v<T, Vec2>)) {
            continue;
        }
        T element{};
        if (!ParseText(piece, element, separators)) {
            return false;
        }
        list.push_back(std::move(element));
    }
    return true;
}

template <class Key, class T>
bool ParseText(std::string_view text, std::map<Key, T>& pairs, std::string_view separators) {
    pairs.clear();
    for (const std::string_view record : detail::SplitLevel(text, separators, ';')) {
        std::string_view inner = separators;
        const std::vector<std::string_view> pieces = detail::SplitLevel(record, inner, ',');
        Key key{};
        T value{};
        if (pieces.size() < 2 || !ParseText(pieces[0], key) || !ParseText(pieces[1], value, inner) ||
            !pairs.emplace(std::move(key), std::move(value)).second) {
            return false;
        }
    }
    return true;
}

}  // namespace bellhop
