#pragma once

#include <memory>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace bellhop {

/// The network. It speaks HTTPS with certificate checks, and plain HTTP to this machine only.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void Send(HttpRequest request, HttpReply reply) override;
    void Update() override;
    void Drain() override;

private:
    class Transfer;
    struct Multi;

    /// Lets the sockets work and moves the transfers that have ended to `finished_`.
    void Pump();

    /// Made by the first request, so that a game that is offline never starts the library.
    std::unique_ptr<Multi> multi_;
    std::vector<std::unique_ptr<Transfer>> running_;
    std::vector<std::unique_ptr<Transfer>> finished_;
};

}  // namespace bellhop
