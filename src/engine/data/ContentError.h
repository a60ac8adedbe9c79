#pragma once

#include <stdexcept>

namespace bellhop {

/// A fault in a prefab, rig, table or other content file. The message starts with the file and the line.
/// Loaders catch it, log it and answer with nothing.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bellhop
