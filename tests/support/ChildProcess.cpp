/*
 * Runs a function in a forked copy of the test process and brings its text back through a pipe,
 * with the exit code telling success, failure and "not possible here" apart. AsPlainUser builds on
 * this: the child gives up root for good, which the parent could not undo in itself, proves that
 * permissions bind it, and only then does the work.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace bellhop {
namespace {

/// The exit code of a child that the system cannot give what it needs.
constexpr int kChildCannot = 3;

/// The user and group "nobody", who owns nothing of the system.
constexpr uid_t kPlainUser = 65534;
constexpr gid_t kPlainGroup = 65534;

// Leaves by _exit on every path, even after an exception, so that the copy never goes on running
// the parent's tests or exit handlers. An answer written only in part counts as a failure.
[[noreturn]] void RunChild(const std::function<std::optional<std::string>()>& work, int pipe) {
    try {
        const std::optional<std::string> answer = work();
        if (!answer) {
            _exit(kChildCannot);
        }
        const bool written = write(pipe, answer->data(), answer->size()) == static_cast<ssize_t>(answer->size());
        _exit(written ? 0 : 1);
    } catch (...) {
        _exit(1);
    }
}

/// Whether this process may not write a file that forbids it, as a root user or one with its powers may.
bool HeedsPermissions(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / "permission-probe";
    // The read-only mode does not bind the open that creates the file, only later ones, so the
    // second open succeeds just for a privileged process.
    const int created = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR);
    if (created < 0) {
        return false;
    }
    close(created);
    const int reopened = open(probe.c_str(), O_WRONLY);
    if (reopened >= 0) {
        close(reopened);
    }
    std::filesystem::remove(probe);
    return reopened < 0;
}

}  // namespace

std::optional<std::string> InChildProcess(const std::function<std::optional<std::string>()>& work) {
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
        RunChild(work, ends[1]);
    }
    // The read below ends only once no writing end is left open.
    close(ends[1]);
    std::string answer;
    char buffer[4096];
    // Reading comes before waitpid: a child whose answer overfills the pipe would block in write
    // while the parent waited for its end.
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof(buffer))) > 0;) {
        answer.append(buffer, got);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Must precede the general check, which would throw for this code too.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kChildCannot) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the work in a child process failed");
    }
    return answer;
}

std::optional<std::string> AsPlainUser(const std::filesystem::path& folder, const std::function<std::string()>& work) {
    return InChildProcess([&]() -> std::optional<std::string> {
        // The user goes last, because without root neither the folder nor the groups could be
        // changed. A process that is not root skips all this. The folder keeps its new owner
        // afterwards.
        if (geteuid() == 0 && (chown(folder.c_str(), kPlainUser, kPlainGroup) != 0 || setgroups(0, nullptr) != 0 ||
                               setgid(kPlainGroup) != 0 || setuid(kPlainUser) != 0)) {
            return std::nullopt;
        }
        // A user other than root may still hold powers over files, so the effect is tested, not
        // the id.
        if (!HeedsPermissions(folder)) {
            return std::nullopt;
        }
        return work();
    });
}

}  // namespace bellhop
