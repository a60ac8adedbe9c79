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
    std::error_code reportedByOpen;
    std::filesystem::create_directories(profile, reportedByOpen);
    file_ = open((profile / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file_ < 0) {
        throw StorageError(fmt::format("the profile {} cannot be opened: {}", profile.string(), std::strerror(errno)));
    }
    if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        close(file_);
        throw StorageError(fmt::format("the profile {} is in use by another running game", profile.string()));
    }
}

ProfileLock::~ProfileLock() {
    if (file_ >= 0) {
        close(file_);
    }
}

}  // namespace bellhop
