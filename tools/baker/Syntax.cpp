/*
 * Parses the small text forms found in sheet attributes: lists, pairs, ranges and numbers.
 * ExpandValues and ParseNumbers cut their text with SplitList and read numbers with ParseNumber,
 * which throws invalid_argument for malformed text. SheetNode::Blame catches that type and adds
 * the file and line.
 */
#include "tools/baker/Syntax.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace bellhop {
namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

template <typename Number>
Number ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be used up, so "12px" fails, as does an empty piece. The last test is
    // there because from_chars reads "inf" and "nan" as floating-point numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

}  // namespace

std::vector<std::string> SplitList(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Each character of `separators` cuts by itself. Without a further one the piece runs to
        // the end, and `start` then passes the size and ends the loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = Trimmed(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

std::pair<std::string, std::string> SplitPair(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return {Trimmed(text), ""};
    }
    return {Trimmed(text.substr(0, at)), Trimmed(text.substr(at + 1))};
}

std::vector<std::string> ExpandValues(std::string_view list) {
    std::vector<std::string> values;
    for (const std::string& item : SplitList(list, ",")) {
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        const int last = ParseNumber<int>(item.substr(dots + 2));
        // The counter is wider than int on 64-bit Linux, so a range up to the largest int still
        // ends. "3..1" yields nothing, and "01..03" yields "1", "2" and "3" without the zeros.
        for (long value = ParseNumber<int>(item.substr(0, dots)); value <= last; ++value) {
            values.push_back(std::to_string(value));
        }
    }
    return values;
}

std::vector<double> ParseNumbers(std::string_view text, size_t count) {
    std::vector<double> numbers;
    // Empty pieces are dropped, so "0, 0, 100 50" counts as four numbers.
    for (const std::string& piece : SplitList(text, ", ")) {
        numbers.push_back(ParseNumber<double>(piece));
    }
    if (numbers.size() != count) {
        throw std::invalid_argument(fmt::format("expected {} numbers, found \"{}\"", count, text));
    }
    return numbers;
}

}  // namespace bellhop
