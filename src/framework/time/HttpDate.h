#pragma once

#include <optional>
#include <string_view>

#include "framework/time/DateTime.h"

namespace bellhop {

/// The local time of "Fri, 18 Dec 2026 02:45:31 GMT". An offset such as "+08:00" may stand for the zone; a text
/// without a zone, in this form or as "2026-12-18 02:45:31", is local already.
std::optional<DateTime> ParseHttpDate(std::string_view text);

}  // namespace bellhop
