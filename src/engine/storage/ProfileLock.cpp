/*
 * Holds an exclusive flock on a file in the profile folder for as long as the object lives, and
 * fails at once, without waiting, when another holder has it.
 */
#include "engine/storage/ProfileLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/storage/StorageError.h"

namespace bellhop {

ProfileLock::ProfileLock(const std::filesystem::path& profile) {
    if (profile.empty()) {
        return;
    }
    // A folder that cannot be made is reported for why, rather than for the lock file that is then missing.
    std::error_code notMade;
    std::filesystem::create_directories(profile, notMade);
    // Close-on-exec keeps a program started by the game from inheriting the descriptor, which
    // would hold the lock after the game has ended.
    file_ = open((profile / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file_ < 0) {
        const int reason = notMade ? notMade.value() : errno;
        throw StorageError(fmt::format("the profile {} cannot be opened: {}", profile.string(), std::strerror(reason)),
                           StorageError::CauseOf(reason));
    }
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        // No destructor runs when the constructor throws, so the descriptor is closed here.
        close(file_);
        throw StorageError(fmt::format("the profile {} is in use by another running game", profile.string()),
                           StorageError::Cause::InUse);
    }
}

ProfileLock::~ProfileLock() {
    if (file_ >= 0) {
        close(file_);
    }
}

}  // namespace bellhop
