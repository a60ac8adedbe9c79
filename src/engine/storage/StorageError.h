#pragma once

#include <stdexcept>
#include <string>

namespace bellhop {

/// A profile or a database cannot be opened, read or written.
class StorageError : public std::runtime_error {
public:
    /// What stands in the way, as far as the system tells.
    enum class Cause {
        Other,
        /// The file's content is at fault, rather than the disk or the caller.
        Damaged,
        /// The disk, or the user's share of it, has no room left.
        Full,
        /// The folder or its files may not be written.
        Unwritable,
        /// The file system that holds them is mounted for reading only.
        ReadOnlyDisk,
        /// Another process holds the profile.
        InUse,
    };

    explicit StorageError(const std::string& message, Cause cause = Cause::Other)
        : std::runtime_error(message), cause_(cause) {}

    /// The cause for which the system reported an error number such as ENOSPC.
    static Cause CauseOf(int errorNumber);

    /// Writes that could not be put on the disk. The system may then have dropped them, and says so only once: a sync
    /// that succeeds later does not cover them.
    static StorageError LostSync(const std::string& message, int errorNumber) {
        StorageError error(message, CauseOf(errorNumber));
        error.lostSync_ = true;
        return error;
    }

    Cause cause() const { return cause_; }
    bool Damaged() const { return cause_ == Cause::Damaged; }
    bool SyncLost() const { return lostSync_; }

private:
    Cause cause_;
    bool lostSync_ = false;
};

}  // namespace bellhop
