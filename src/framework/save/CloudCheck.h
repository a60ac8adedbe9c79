#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Counts.h"
#include "framework/time/DateTime.h"

namespace bellhop {

struct DataKey;

/// Decides whether a pair of a downloaded record may be merged, by what the catalogue says of its key.
namespace CloudCheck {

/// The largest count that a record may carry: the one bound of every count, so that whatever one device holds another
/// takes.
inline constexpr int kLargestCount = Counts::kLargest;
/// The longest short text: well above any name or id that a platform gives, and small enough that the record of
/// merged values stays far below what the backend takes.
inline constexpr std::size_t kShortTextBytes = 256;
/// The longest list: well above the league's ranking of names, the longest that a model writes.
inline constexpr std::size_t kLongTextBytes = 16 * 1024;

/// Why the pair may not be merged, in words for the log; nothing when it may. `key` is the stored key of the pair, and
/// `catalogued` its row of the catalogue.
std::optional<std::string> Refusal(const DataKey& catalogued, std::string_view key, std::string_view value);

/// Why a count is none that the game may hold, in words for the log; nothing when it may. Whatever else brings counts
/// (a mail) is judged by it too.
std::optional<std::string> CountRefusal(std::int64_t count);

/// Why a time is none that a clock could read, in words for the log; nothing when one could.
std::optional<std::string> TimeRefusal(DateTime time);

}  // namespace CloudCheck
}  // namespace bellhop
