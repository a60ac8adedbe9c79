#include "tests/support/OwnDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace bellhop {
namespace {

constexpr int kNoOwnDisk = 3;
constexpr const char* kDiskSize = "size=256k";

bool WriteFile(const char* file, std::string_view text) {
    std::ofstream stream(file);
    stream << text;
    return static_cast<bool>(stream.flush());
}

/// A root user may mount in a namespace of its own; anybody else first becomes root in a user namespace.
bool EnterMountNamespace() {
    if (geteuid() == 0) {
        return unshare(CLONE_NEWNS) == 0;
    }
    const std::string user = std::to_string(geteuid());
    const std::string group = std::to_string(getegid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/uid_map", "0 " + user + " 1") && WriteFile("/proc/self/gid_map", "0 " + group + " 1");
}

bool MountDisk(const std::filesystem::path& folder) {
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
    while (filler.write(block.data(), block.size())) {
    }
    return true;
}

[[noreturn]] void RunChild(const std::filesystem::path& folder, DiskState state, const std::function<void()>& prepare,
                           const std::function<std::string()>& work, int pipe) {
    try {
        if (!MountDisk(folder)) {
            _exit(kNoOwnDisk);
        }
        prepare();
        if (!Spoil(folder, state)) {
            _exit(kNoOwnDisk);
        }
        const std::string answer = work();
        const bool written = write(pipe, answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        _exit(written ? 0 : 1);
    } catch (...) {
        _exit(1);
    }
}

}  // namespace

std::optional<std::string> OnOwnDisk(const std::filesystem::path& folder, DiskState state,
                                     const std::function<void()>& prepare, const std::function<std::string()>& work) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("no child process");
    }
    if (child == 0) {
        close(ends[0]);
        RunChild(folder, state, prepare, work, ends[1]);
    }
    close(ends[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof(buffer))) > 0;) {
        answer.append(buffer, got);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoOwnDisk) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the work on its own disk failed");
    }
    return answer;
}

}  // namespace bellhop
