#pragma once

#include <stdexcept>

namespace bellhop {

/// The game did not do what a playtest expected of it.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bellhop
