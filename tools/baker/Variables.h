#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bellhop {

/// The variables in force at one place of a drawing.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces `{name}`, `var(--name)`, `var(--name, fallback)` and `mix(#a, #b, share)`. Throws for an unset variable.
std::string Substitute(std::string_view text, const Variables& variables);

/// Whether every "name=values" or "name!=values" of a `data-if` is true. An unset variable equals nothing.
bool Holds(std::string_view condition, const Variables& variables);

}  // namespace bellhop
