#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

enum class LogLevel { Info, Warning, Error };

/// The process's log. It goes to standard error unless a LogCapture takes it.
namespace Log {
void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
}  // namespace Log

/// Collects the log for as long as it lives, for tests and tools that judge a run by it.
class LogCapture {
public:
    /// With `echo` the lines are written to standard error as well.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    bool Contains(std::string_view text) const;

    /// Hands over the errors so far and forgets them.
    std::vector<std::string> TakeErrors();

private:
    friend void Log::Write(LogLevel level, std::string_view message);

    LogCapture* previous_;
    bool echo_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace bellhop
