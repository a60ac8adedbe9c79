#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace bellhop {

/// How a call to the stand-in host turns out. A player chooses among the first three; a script among all.
enum class HostOutcome {
    /// Logs in, pays, watches to the end.
    Ok,
    /// Backs out, skips the video.
    Cancel,
    Fail,
    /// Nothing happens and no answer comes.
    Silent,
    /// As Ok, but the answer never arrives.
    Lost,
    /// As Ok, with the answer sent twice.
    Twice,
    /// As Ok, but the answer to a payment names no order and comes again a second later; it comes once more with the
    /// list of unfinished orders after the next login, with the order's id and without.
    Repeat,
    /// Nothing happens, and the answer is malformed.
    Garbage,
    /// The call itself fails.
    Error,
    /// Unscripted: the host does what it would for a player.
    Ask,
};

/// By its name in lower case, or as "pay", "watch" or "skip".
std::optional<HostOutcome> ParseHostOutcome(std::string_view word);

/// A question that the stand-in host puts to the player.
struct HostDialog {
    /// The name of its prefab.
    std::string prefab;
    /// For its label "txtDetail", where it has one.
    std::string detail;
    /// What its input field starts with, where it has one.
    std::string input;
    /// Takes the player's choice and the text of the input field.
    Callback<HostOutcome, const std::string&> answered;
};

}  // namespace bellhop
