/*
 * Splits requests by their url: those that begin with '/' wait in waiting_ until Update finds them
 * due and has the local backend answer them, and the rest go to remote_. The reply to a local
 * request therefore never runs inside Send.
 */
#include "standin/backend/LocalTransport.h"

#include "engine/core/Time.h"
#include "engine/storage/StorageError.h"

namespace bellhop {

LocalTransport::LocalTransport(std::filesystem::path file, Backend::Keys keys, std::unique_ptr<HttpTransport> remote)
    : file_(std::move(file)), keys_(std::move(keys)), remote_(std::move(remote)) {}

void LocalTransport::Send(HttpRequest request, HttpReply reply) {
    if (request.url.starts_with('/')) {
        waiting_.push_back({std::move(request), std::move(reply), Time::SinceStart() + lateness_});
        if (sent) {
            sent(waiting_.back().request);
        }
    } else {
        remote_->Send(std::move(request), std::move(reply));
    }
}

void LocalTransport::Update() {
    std::vector<Waiting> due;
    // Due requests leave waiting_ before any reply runs, so that a reply which sends again can add
    // to it without disturbing the loop.
    std::erase_if(waiting_, [&](Waiting& waiting) {
        return waiting.due <= Time::SinceStart() && (due.push_back(std::move(waiting)), true);
    });
    remote_->Update();
    for (const Waiting& waiting : due) {
        HttpResponse response = Answer(waiting.request);
        if (answered) {
            answered(waiting.request, response);
        }
        waiting.reply(response);
    }
}

void LocalTransport::Drain() {
    // The backend still carries out these requests, due or not, but their replies are not called.
    for (const Waiting& waiting : std::exchange(waiting_, {})) {
        Answer(waiting.request);
    }
    remote_->Drain();
}

HttpResponse LocalTransport::Answer(const HttpRequest& request) {
    try {
        if (!backend_) {
            // If this throws, backend_ stays empty and the next request tries to open the file
            // again.
            backend_.emplace(file_, keys_);
        }
        return backend_->Handle(request, Time::UnixNow());
    } catch (const StorageError& error) {
        return {.error = error.what()};
    }
}

}  // namespace bellhop
