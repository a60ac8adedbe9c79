/*
 * Turns exceptions into counted failures, printed at once, and the counts into an exit code.
 */
#include "playtest/commands/Tally.h"

#include <fmt/format.h>

#include <exception>

namespace bellhop {

void Tally::Fail(std::string_view what, std::string_view why, int count) {
    failed_ += count;
    fmt::print("FAILED {}: {}\n", what, why);
}

bool Tally::Run(std::string_view what, const std::function<void()>& check) {
    try {
        check();
    } catch (const std::exception& error) {
        Fail(what, error.what());
        return false;
    }
    Pass();
    return true;
}

int Tally::Finish() const {
    fmt::print("{} passed, {} failed\n", passed_, failed_);
    // Nothing passed means exit code 1 even without failures, so a filter that matches nothing
    // cannot look like success.
    return failed_ == 0 && passed_ > 0 ? 0 : 1;
}

}  // namespace bellhop
