#pragma once

#include <stdexcept>
#include <string>

namespace bellhop {

/// A profile or a database cannot be opened, read or written.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, bool damaged = false)
        : std::runtime_error(message), damaged_(damaged) {}

    /// The file's content is at fault, rather than the disk or the caller.
    bool Damaged() const { return damaged_; }

private:
    bool damaged_;
};

}  // namespace bellhop
