#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace bellhop {

/// A running bellhop-backend with an empty store, on a port of its own.
class BackendProcess {
public:
    /// `options` are added to its command line; a `fileLimit` other than 0 bounds the files that it may hold open.
    explicit BackendProcess(const std::vector<std::string>& options = {}, int fileLimit = 0);
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    const std::string& Address() const { return address_; }
    int Port() const;

    /// The memory that the process holds, as the system counts it.
    std::size_t ResidentBytes() const;

    /// The processor time that it has taken.
    double CpuSeconds() const;

    /// Sends it the signal and waits until it has ended, for `wait` seconds at most; answers its exit status, or -1
    /// where it had to be killed or a signal ended it.
    int Stop(int signal, double wait);

    /// While frozen it takes connections and answers none.
    void Freeze(bool frozen);

    /// From now on its port refuses connections.
    void Kill();

private:
    pid_t process_ = 0;
    std::string address_;
};

}  // namespace bellhop
