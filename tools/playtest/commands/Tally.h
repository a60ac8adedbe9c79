#pragma once

#include <functional>
#include <string_view>

namespace bellhop {

/// Counts what has passed and what has failed, and says so at the end.
class Tally {
public:
    void Pass() { ++passed_; }
    void Fail(std::string_view what, std::string_view why, int count = 1);

    /// Passes unless `check` throws; answers whether it passed.
    bool Run(std::string_view what, const std::function<void()>& check);

    /// Prints the closing line and answers the exit code.
    int Finish() const;

private:
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace bellhop
