#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace bellhop {

/// A running bellhop-backend with an empty store, on a port of its own.
class BackendProcess {
public:
    /// `options` are added to its command line.
    explicit BackendProcess(const std::vector<std::string>& options = {});
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    const std::string& Address() const { return address_; }
    int Port() const;

    /// The memory that the process holds, as the system counts it.
    std::size_t ResidentBytes() const;

    /// While frozen it takes connections and answers none.
    void Freeze(bool frozen);

    /// From now on its port refuses connections.
    void Kill();

private:
    pid_t process_ = 0;
    std::string address_;
};

}  // namespace bellhop
