#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/net/HttpTransport.h"
#include "standin/backend/Backend.h"

namespace bellhop {

/// Answers requests that have no base address from a Backend in this process, and passes all others on. A server
/// that is set and fails is therefore never replaced by the local one.
class LocalTransport : public HttpTransport {
public:
    /// The backend's file is opened by the first request that needs it.
    LocalTransport(std::filesystem::path file, Backend::Keys keys, std::unique_ptr<HttpTransport> remote);

    /// From now on the local backend answers that many seconds late, as a slow network would.
    void AnswerLate(double seconds) { lateness_ = seconds; }

    /// Runs once a request for the local backend has left the game, before it is answered. Tests end the game there.
    std::function<void(const HttpRequest&)> sent;

    /// Runs on each answer of the local backend before the game hears it. Tests make a bad answer of it there, as a
    /// server that refuses or lies would give.
    std::function<void(const HttpRequest&, HttpResponse&)> answered;

    void Send(HttpRequest request, HttpReply reply) override;
    void Update() override;
    void Drain() override;

private:
    HttpResponse Answer(const HttpRequest& request);

    std::filesystem::path file_;
    Backend::Keys keys_;
    std::optional<Backend> backend_;
    std::unique_ptr<HttpTransport> remote_;
    struct Waiting {
        HttpRequest request;
        HttpReply reply;
        double due = 0;
    };

    std::vector<Waiting> waiting_;
    double lateness_ = 0;
};

}  // namespace bellhop
