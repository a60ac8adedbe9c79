#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpMessage.h"

namespace bellhop {

/// How much of each part of a request is read before the request is refused.
struct RequestLimits {
    /// The request line, and each header line.
    std::size_t lineBytes = 8 * 1024;
    std::size_t headerLines = 100;
    /// The request line and the headers together.
    std::size_t headBytes = 64 * 1024;
    std::size_t bodyBytes = 1024 * 1024;
};

/// Why a request is refused before it reaches the handler.
struct RequestRefusal {
    int status = 400;
    std::string reason;
};

/// Gathers the bytes of one connection into HTTP/1.1 requests, one at a time. A request is refused as soon as one of
/// its parts runs past its limit, and a declared body that is too long before any of it is read, so a connection
/// never holds more than one bounded head and body.
class RequestReader {
public:
    explicit RequestReader(RequestLimits limits) : limits_(limits) {}

    /// Takes the bytes that have arrived; once the request is refused, they are dropped.
    void Add(std::string_view bytes);

    /// Whether no byte of another request has arrived.
    bool Empty() const { return buffer_.empty(); }

    /// Whether a whole request waits to be taken.
    bool Ready() const;

    /// The request that is whole, taken out of the bytes; whatever follows it starts the next one.
    std::optional<HttpRequest> Take();

    /// Whether the connection may stay open after the answer to the request taken last.
    bool KeepAlive() const { return keepAlive_; }

    /// True once for a request whose head is in and which waits to hear "100 Continue" before it sends its body.
    bool TakeContinue();

    /// Set once the request that is being read has been refused; nothing more is read from the connection.
    const std::optional<RequestRefusal>& Refusal() const { return refusal_; }

private:
    struct Head {
        HttpRequest request;
        std::size_t headBytes = 0;
        std::size_t bodyBytes = 0;
        bool keepAlive = true;
        bool awaitsContinue = false;
    };

    void Scan();
    std::optional<Head> ReadHead(std::string_view text);
    void Refuse(int status, std::string reason);

    RequestLimits limits_;
    std::string buffer_;
    /// Where the head's line that is still being read begins.
    std::size_t lineStart_ = 0;
    std::size_t lines_ = 0;
    std::optional<Head> head_;
    std::optional<RequestRefusal> refusal_;
    bool keepAlive_ = true;
};

}  // namespace bellhop
