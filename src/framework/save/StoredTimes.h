#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/save/DataKey.h"

namespace bellhop {

class CloudSource;

/// What each stored time of the catalogue marks, and the step that brings back those that a wrong clock put ahead.
namespace StoredTimes {

/// What a stored time marks, which says how far ahead of the clock it can truly lie.
enum class Mark : std::uint8_t {
    /// A moment that has come: a login, a sign-in, a refresh. Never ahead of now.
    Event,
    /// A next reset or an end that one period from its start brings: at most that period ahead.
    Next,
    /// An end that play pushes on by what it grants, so that it may lie as far ahead as a clock reads: unlimited
    /// energy and the timed boosters, which each grant extends, and an offer's end, which may be a date of the tables.
    FarEnd,
};

/// One time key of the catalogue; a per-id key stands for each of its stored keys.
struct Entry {
    const DataKey* key;
    Mark mark;
    /// For a Next.
    TimePeriod period = TimePeriod::Day;
};

/// Every time key of the catalogue.
std::span<const Entry> Catalogue();

/// The entry of a stored key, per-id keys included; null for a key that holds no time.
const Entry* Find(std::string_view storedKey);

/// Brings back each stored time that the clock shows cannot have come yet to the latest moment that it truly could
/// be: an event to now, a next reset or an end to one period from now, with a warning. A time that does not parse is
/// left to its model.
void BringBack(const CloudSource& tables);

}  // namespace StoredTimes
}  // namespace bellhop
