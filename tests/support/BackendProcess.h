#pragma once

#include <sys/types.h>

#include <string>

namespace bellhop {

/// A running bellhop-backend with an empty store, on a port of its own.
class BackendProcess {
public:
    BackendProcess();
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    const std::string& Address() const { return address_; }

    /// While frozen it takes connections and answers none.
    void Freeze(bool frozen);

    /// From now on its port refuses connections.
    void Kill();

private:
    pid_t process_ = 0;
    std::string address_;
};

}  // namespace bellhop
