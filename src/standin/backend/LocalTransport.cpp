#include "standin/backend/LocalTransport.h"

#include "engine/core/Time.h"
#include "engine/storage/StorageError.h"

namespace bellhop {

LocalTransport::LocalTransport(std::filesystem::path file, Backend::Keys keys, std::unique_ptr<HttpTransport> remote)
    : file_(std::move(file)), keys_(std::move(keys)), remote_(std::move(remote)) {}

void LocalTransport::Send(HttpRequest request, HttpReply reply) {
    if (request.url.starts_with('/')) {
        waiting_.emplace_back(std::move(request), std::move(reply));
    } else {
        remote_->Send(std::move(request), std::move(reply));
    }
}

void LocalTransport::Update() {
    const auto due = std::exchange(waiting_, {});
    remote_->Update();
    for (const auto& [request, reply] : due) {
        reply(Answer(request));
    }
}

void LocalTransport::Drain() {
    for (const auto& waiting : std::exchange(waiting_, {})) {
        Answer(waiting.first);
    }
    remote_->Drain();
}

HttpResponse LocalTransport::Answer(const HttpRequest& request) {
    try {
        if (!backend_) {
            backend_.emplace(file_, keys_);
        }
        return backend_->Handle(request, Time::UnixNow());
    } catch (const StorageError& error) {
        return {.error = error.what()};
    }
}

}  // namespace bellhop
