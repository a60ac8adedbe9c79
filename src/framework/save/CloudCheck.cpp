#include "framework/save/CloudCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Strings.h"
#include "framework/save/CloudSource.h"
#include "framework/save/DataKey.h"
#include "framework/time/TimeUtils.h"

namespace bellhop::CloudCheck {
namespace {

using Reason = std::optional<std::string>;

bool IsTableValue(CloudValue kind) {
    return kind >= CloudValue::InstallationLevel;
}

Reason TextRefusal(std::string_view value, std::size_t longest) {
    if (value.size() > longest) {
        return fmt::format("a text of {} bytes is longer than {}", value.size(), longest);
    }
    if (EncodeUtf8(DecodeUtf8(value)) != value) {
        return "the text is not UTF-8";
    }
    // No name or list holds them, and each would grow sixfold in the upload's JSON.
    if (std::ranges::any_of(value, [](char c) { return static_cast<unsigned char>(c) < ' '; })) {
        return "the text holds control characters";
    }
    return std::nullopt;
}

Reason IntRefusal(CloudValue kind, std::string_view value, std::string_view id) {
    // Read wider than a count, so that one beyond the bound is refused for what it is.
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(value);
    if (!number) {
        return "it is no integer that the game can hold";
    }
    if (Reason refusal = CountRefusal(*number)) {
        return refusal;
    }
    if (kind == CloudValue::Flag && *number > 1) {
        return "it is neither 0 nor 1";
    }
    if (IsTableValue(kind) && !CloudSource::Get().CanHold(kind, static_cast<int>(*number), id)) {
        return "the tables know no such value";
    }
    return std::nullopt;
}

/// The year in which the first version was made: no version wrote a time before it.
constexpr int kFirstYearMade = 2026;

/// A stored time is empty, or one that a clock could have read.
Reason StoredTimeRefusal(std::string_view value) {
    if (value.empty()) {
        return std::nullopt;
    }
    const std::optional<DateTime> time = TimeUtils::TryParse(value);
    if (!time) {
        return "it is no time";
    }
    return TimeRefusal(*time);
}

Reason ValueRefusal(CloudValue kind, std::string_view value, std::string_view id) {
    switch (kind) {
        case CloudValue::Time:
            return StoredTimeRefusal(value);
        case CloudValue::ShortText:
            return TextRefusal(value, kShortTextBytes);
        case CloudValue::LongText:
            return TextRefusal(value, kLongTextBytes);
        case CloudValue::Mark:
            return value == "1" ? std::nullopt : Reason("it is not the mark 1");
        default:
            return IntRefusal(kind, value, id);
    }
}

}  // namespace

Reason CountRefusal(std::int64_t count) {
    if (count < 0) {
        return "it is below zero";
    }
    if (count > kLargestCount) {
        return fmt::format("it is above {}", kLargestCount);
    }
    return std::nullopt;
}

/// A year such as 9999 would hold a countdown for ever. A later build's own year bounds only what its clock reads now,
/// since a time that an older build stored may lie before that.
Reason TimeRefusal(DateTime time) {
    const bool read = time >= DateTime(kFirstYearMade, 1, 1) && TimeUtils::CanBeStamp(time.ToUnix());
    return read ? std::nullopt : Reason("no clock reads that time");
}

Reason Refusal(const DataKey& catalogued, std::string_view key, std::string_view value) {
    const std::size_t separator = key.find('_');
    const bool hasId = separator != std::string_view::npos;
    const std::string_view id = hasId ? key.substr(separator + 1) : std::string_view();
    if (!catalogued.InRecord()) {
        return "only the device keeps it";
    }
    if (hasId != (catalogued.cloudId != CloudId::None)) {
        return hasId ? "the key takes no id" : "the key needs an id";
    }
    if (hasId && !CloudSource::Get().KnowsId(catalogued.cloudId, id)) {
        return "the tables know no such id";
    }
    return ValueRefusal(catalogued.cloudValue, value, id);
}

}  // namespace bellhop::CloudCheck
