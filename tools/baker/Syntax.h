#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bellhop {

/// The pieces of `text` between any of the separators, trimmed, without the empty ones.
std::vector<std::string> SplitList(std::string_view text, std::string_view separators);

/// Cuts "name=value" at the first separator and trims both halves; the value is empty when there is no separator.
std::pair<std::string, std::string> SplitPair(std::string_view text, char separator);

/// Spells out a list such as "1..3,7,gold".
std::vector<std::string> ExpandValues(std::string_view list);

/// Reads exactly `count` numbers separated by commas or spaces, and throws otherwise.
std::vector<double> ParseNumbers(std::string_view text, size_t count);

}  // namespace bellhop
