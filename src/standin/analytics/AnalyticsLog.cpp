/*
 * Turns each report into one JSON line and appends it to a file of limited size. Events pass
 * through WriteEvent, which adds the duration and the super properties; user reports go straight
 * to Write and get neither. Start has to come first, since Write drops whatever arrives while the
 * stream is closed. The running size in bytes_ lets MakeRoom decide without asking the file
 * system.
 */
#include "standin/analytics/AnalyticsLog.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonFields.h"
#include "framework/time/DateTime.h"

namespace bellhop {
namespace {

// Declared ahead because ValueWriter and ToJson call each other: a list of records holds further
// properties, to any depth.
JsonFields::Json ToJson(const StatsProperties& properties);

struct ValueWriter {
    JsonFields::Json operator()(const auto& plain) const { return plain; }

    JsonFields::Json operator()(const StatsValue::Records& records) const {
        JsonFields::Json list = JsonFields::Json::array();
        for (const StatsProperties& record : records) {
            list.push_back(ToJson(record));
        }
        return list;
    }
};

JsonFields::Json ToJson(const StatsProperties& properties) {
    JsonFields::Json object = JsonFields::Json::object();
    for (const auto& [name, property] : properties) {
        object[name] = std::visit(ValueWriter(), property.value);
    }
    return object;
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

void AnalyticsLog::Start(const std::string& /*appId*/, const std::string& /*receiverUrl*/) {
    if (std::exchange(started_, true)) {
        return;
    }
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file_, missing);
    // On failure file_size returns the largest possible number, so a file that is not there yet
    // has to be counted as 0 here.
    bytes_ = missing ? 0 : size;
    stream_.open(file_, std::ios::app);
    if (!stream_) {
        Log::Warning(file_.string() + " cannot be written; reports are dropped");
    }
    Track("app_start", {});
}

void AnalyticsLog::Login(const std::string& accountId) {
    accountId_ = accountId;
}

void AnalyticsLog::Track(std::string_view event, const StatsProperties& properties) {
    WriteEvent("track", event, properties);
}

// Only the type differs from Track: nothing here checks whether the event came before, so a
// repeated call is written again.
void AnalyticsLog::TrackFirst(std::string_view event, const StatsProperties& properties) {
    WriteEvent("track_first", event, properties);
}

void AnalyticsLog::TimeEvent(std::string_view event) {
    stopwatches_[std::string(event)] = Time::SinceStart();
}

void AnalyticsLog::UserSet(const StatsProperties& properties) {
    Write("user_set", {}, properties);
}

void AnalyticsLog::UserSetOnce(const StatsProperties& properties) {
    Write("user_set_once", {}, properties);
}

void AnalyticsLog::UserAdd(const StatsProperties& properties) {
    Write("user_add", {}, properties);
}

void AnalyticsLog::SetSuperProperties(const StatsProperties& properties) {
    superProperties_ = properties;
}

void AnalyticsLog::WriteEvent(std::string_view type, std::string_view event, StatsProperties properties) {
    // Taking the stopwatch out means that one TimeEvent times one report only. Started at 12.4 s
    // and reported at 15.1 s, the event gets a duration of 3.
    if (const auto stopwatch = stopwatches_.extract(std::string(event))) {
        properties["#duration"] = std::llround(Time::SinceStart() - stopwatch.mapped());
    }
    // An event's own property wins over a super property of the same name.
    properties.insert(superProperties_.begin(), superProperties_.end());
    Write(type, event, properties);
}

void AnalyticsLog::Write(std::string_view type, std::string_view event, const StatsProperties& properties) {
    if (!stream_.is_open()) {
        return;
    }
    const std::string line = JsonFields::Write({{"time", DateTime::DeviceNow().ToString()},
                                                {"account", accountId_},
                                                {"type", type},
                                                {"event", event},
                                                {"properties", ToJson(properties)}}) +
                             '\n';
    MakeRoom(line.size());
    stream_ << line << std::flush;
    bytes_ += line.size();
}

// A line that exactly fills the file still fits: with a limit of 1000 and 950 bytes written, a
// line of 50 is appended, while one of 51 starts a new file.
void AnalyticsLog::MakeRoom(std::size_t bytes) {
    if (bytes_ + bytes <= maxBytes_) {
        return;
    }
    stream_.close();
    std::error_code ignored;
    // If the rename fails, the truncating open below still empties the file, so the limit is kept
    // at the cost of the old lines.
    std::filesystem::rename(file_, file_.string() + ".old", ignored);
    stream_.open(file_, std::ios::trunc);
    bytes_ = 0;
}

}  // namespace bellhop
