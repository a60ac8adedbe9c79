#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Form.h"
#include "engine/net/HttpMessage.h"

namespace bellhop {

/// A client that writes raw bytes, as a careless or hostile one would. No call waits longer than two seconds.
class RawConnection {
public:
    /// A `receiveBuffer` other than 0 makes the system take that little of the answer at a time for it.
    explicit RawConnection(int port, int receiveBuffer = 0);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Whether the server took the connection.
    bool Connected() const { return connected_; }

    /// Whether all of it went; it stops where the server no longer takes it.
    bool Send(std::string_view bytes);

    /// Sends `bytes` again and again until `total` have gone or the server no longer takes them.
    void Flood(std::string_view bytes, std::size_t total);

    void EndSending();

    /// What the server sends until it closes the connection; nothing when it is still open after `wait`.
    std::optional<std::string> ReadToClose(std::chrono::milliseconds wait = std::chrono::seconds(2));

    /// What the server sends within `wait`, whether or not it closes the connection then.
    std::string ReadFor(std::chrono::milliseconds wait);

private:
    int fd_;
    bool connected_ = false;
};

/// The head of a form's POST to `path` whose body has that many bytes.
std::string PostHead(std::string_view path, std::size_t bodyBytes);

std::string PostRequest(std::string_view path, const Form& form);

/// A store's envelope, sealed with the shipped key.
std::string SealedEnvelope(std::string_view envelope);

/// Sends one request with the game's own client and waits for its answer, while `meanwhile` runs every few
/// milliseconds.
HttpResponse Fetch(
    HttpRequest request, const std::function<void()>& meanwhile = [] {});

}  // namespace bellhop
