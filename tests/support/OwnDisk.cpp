/*
 * Gives a test a disk that is really full or read-only, by mounting a small tmpfs over the folder
 * in a child process with a mount namespace of its own. The disk is mounted, prepared, spoiled and
 * then used, and a refused mount step answers with nothing.
 */
#include "tests/support/OwnDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string_view>

#include "tests/support/ChildProcess.h"

namespace bellhop {
namespace {

constexpr const char* kDiskSize = "size=256k";

bool WriteFile(const char* file, std::string_view text) {
    std::ofstream stream(file);
    stream << text;
    // The flush brings out a write error that buffering would otherwise hide until the stream
    // closes.
    return static_cast<bool>(stream.flush());
}

/// A root user may mount in a namespace of its own; anybody else first becomes root in a user namespace.
bool EnterMountNamespace() {
    if (geteuid() == 0) {
        return unshare(CLONE_NEWNS) == 0;
    }
    // The ids are read before unshare, since inside the new user namespace they are unmapped until
    // the maps are written.
    const std::string user = std::to_string(geteuid());
    const std::string group = std::to_string(getegid());
    // Linux lets an unprivileged process write gid_map only after setgroups is denied, so this
    // order matters.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/uid_map", "0 " + user + " 1") && WriteFile("/proc/self/gid_map", "0 " + group + " 1");
}

bool MountDisk(const std::filesystem::path& folder) {
    // Private propagation keeps the new mount from spreading to the parent's namespace.
    return EnterMountNamespace() && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, kDiskSize) == 0;
}

/// Leaves the disk in the state asked for.
bool Spoil(const std::filesystem::path& folder, DiskState state) {
    if (state == DiskState::ReadOnly) {
        return mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, kDiskSize) == 0;
    }
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // The failing write is what ends the loop: 256 KiB holds at most 64 of these blocks.
    while (filler.write(block.data(), block.size())) {
    }
    return true;
}

}  // namespace

std::optional<std::string> OnOwnDisk(const std::filesystem::path& folder, DiskState state,
                                     const std::function<void()>& prepare, const std::function<std::string()>& work) {
    return InChildProcess([&]() -> std::optional<std::string> {
        if (!MountDisk(folder)) {
            return std::nullopt;
        }
        prepare();
        if (!Spoil(folder, state)) {
            return std::nullopt;
        }
        return work();
    });
}

}  // namespace bellhop
