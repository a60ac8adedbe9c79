/*
 * Sends each message to the innermost living capture, to standard error, or to both if that
 * capture echoes. Captures form a stack through the predecessor each one saves, so they must be
 * destroyed in the reverse order of their creation. An outer capture receives nothing while an
 * inner one lives.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace bellhop {
namespace {

LogCapture* currentCapture = nullptr;

std::string_view LevelPrefix(LogLevel level) {
    if (level == LogLevel::Error) {
        return "error: ";
    }
    return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (currentCapture) {
        // Stored without the level prefix, which only standard error shows.
        currentCapture->lines_.emplace_back(message);
        if (level == LogLevel::Error) {
            currentCapture->errors_.emplace_back(message);
        }
    }
    if (!currentCapture || currentCapture->echo_) {
        const std::string line = fmt::format("{}{}\n", LevelPrefix(level), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

LogCapture::LogCapture(bool echo) : previous_(std::exchange(currentCapture, this)), echo_(echo) {}

LogCapture::~LogCapture() {
    currentCapture = previous_;
}

bool LogCapture::Contains(std::string_view text) const {
    // Each message is searched on its own, so text that spans two of them is not found.
    return std::ranges::any_of(lines_, [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> LogCapture::TakeErrors() {
    // Errors stay in lines_ too, so Contains still finds them afterwards.
    return std::exchange(errors_, {});
}

}  // namespace bellhop
