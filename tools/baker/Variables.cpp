/*
 * Puts variables into attribute text and evaluates data-if conditions. Substitute scans from left
 * to right, copies plain characters and passes bracketed references to ValueOf or MixColours, both
 * of which may lead to further substitution inside the brackets. Holds substitutes the value list
 * of a clause before comparing. Malformed input throws invalid_argument, which SheetNode::Blame
 * turns into a message with a place.
 */
#include "tools/baker/Variables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "tools/baker/Syntax.h"

namespace bellhop {
namespace {

constexpr std::string_view kVarCall = "var(--";
constexpr std::string_view kMixCall = "mix(";

/// Takes "<opening>inside<closing>" off the front of `text` and returns the inside; brackets may nest.
std::string_view TakeBracketed(std::string_view& text, std::string_view opening, char open, char close) {
    // The caller has already matched the opening, so one bracket is open. In "{a, {b}}" the first
    // '}' only brings the depth back to 1, and the inside is "a, {b}".
    int depth = 1;
    for (size_t i = opening.size(); i < text.size(); ++i) {
        depth += (text[i] == open) - (text[i] == close);
        if (depth == 0) {
            const std::string_view inside = text.substr(opening.size(), i - opening.size());
            text.remove_prefix(i + 1);
            return inside;
        }
    }
    throw std::invalid_argument(fmt::format("missing '{}' in \"{}\"", close, text));
}

std::string ValueOf(std::string_view reference, const Variables& variables) {
    // Cut at the first comma only, so a fallback may hold commas itself, as in "var(--c, mix(#000,
    // #fff, 0.5))".
    const auto [name, fallback] = SplitPair(reference, ',');
    if (const auto found = variables.find(name); found != variables.end()) {
        // The value goes in as it stands; only a fallback is substituted again.
        return found->second;
    }
    if (fallback.empty()) {
        throw std::invalid_argument(fmt::format("variable \"{}\" is not set", name));
    }
    return Substitute(fallback, variables);
}

std::array<int, 3> ParseHexColour(const std::string& text) {
    const bool hex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex || (text.size() != 4 && text.size() != 7)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a #rgb or #rrggbb colour", text));
    }
    // Integer division gives 1 digit for "#rgb" and 2 for "#rrggbb". A single digit is doubled by
    // 0x11: "f" is 15, and 15 * 17 = 255.
    const size_t digits = text.size() / 3;
    std::array<int, 3> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        channels[i] = std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    }
    return channels;
}

std::string MixColours(std::string_view argumentList) {
    const std::vector<std::string> arguments = SplitList(argumentList, ",");
    if (arguments.size() != 3) {
        throw std::invalid_argument(fmt::format("mix({}) needs two colours and a share", argumentList));
    }
    const std::array<int, 3> from = ParseHexColour(arguments[0]);
    const std::array<int, 3> to = ParseHexColour(arguments[1]);
    const double share = std::clamp(ParseNumbers(arguments[2], 1)[0], 0.0, 1.0);
    std::string colour = "#";
    for (size_t i = 0; i < from.size(); ++i) {
        // Halves round away from zero: mixing #000 and #fff with a share of 0.5 gives 127.5, then
        // 128, hence "#808080".
        colour += fmt::format("{:02x}", std::lround(std::lerp(from[i], to[i], share)));
    }
    return colour;
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    while (!text.empty()) {
        if (text.starts_with('{')) {
            result += ValueOf(TakeBracketed(text, "{", '{', '}'), variables);
        } else if (text.starts_with(kVarCall)) {
            result += ValueOf(TakeBracketed(text, kVarCall, '(', ')'), variables);
        } else if (text.starts_with(kMixCall)) {
            // The arguments are substituted before they are split, so the commas of a nested mix
            // are gone by then.
            result += MixColours(Substitute(TakeBracketed(text, kMixCall, '(', ')'), variables));
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

bool Holds(std::string_view condition, const Variables& variables) {
    // No clauses at all count as true, which is how an element without data-if is kept. Clauses
    // after the first false one are not looked at.
    return std::ranges::all_of(SplitList(condition, ";"), [&](const std::string& clause) {
        const auto [left, list] = SplitPair(clause, '=');
        if (list.empty()) {
            throw std::invalid_argument(fmt::format("expected name=values in data-if, found \"{}\"", clause));
        }
        const auto variable = variables.find(SplitPair(left, '!').first);
        // Substituted before it is expanded, so a range may end in a variable, as in
        // "level=1..{max}".
        const std::vector<std::string> values = ExpandValues(Substitute(list, variables));
        const bool listed = variable != variables.end() && std::ranges::count(values, variable->second) > 0;
        // For "a!=1,2" the left half is "a!", and the mark inverts the result. An unset variable
        // is never listed, so "a=1" is false for it and "a!=1" is true.
        return listed != left.ends_with('!');
    });
}

}  // namespace bellhop
