#pragma once

#include <filesystem>

namespace bellhop {

/// Keeps a second game off a profile folder. The system lifts the lock however the process ends.
class ProfileLock {
public:
    /// Creates the folder when needed; an empty path locks nothing. Throws StorageError.
    explicit ProfileLock(const std::filesystem::path& profile);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int file_ = -1;
};

}  // namespace bellhop
