#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/HttpMessage.h"

namespace bellhop {

/// A request's head as the HTTP server library has read it.
struct RequestHead {
    struct Header {
        /// In lower case.
        std::string name;
        std::string value;
    };

    std::string method;
    /// As the client sent it, its query included.
    std::string target;
    std::string version;
    std::vector<Header> headers;
};

/// Why a request is refused before its handler hears of it.
struct RequestRefusal {
    int status = 0;
    std::string reason;
};

/// What a head that is taken asks for.
struct AcceptedHead {
    HttpMethod method = HttpMethod::Get;
    std::size_t bodyBytes = 0;
};

/// Checks what the library leaves to its caller, so that no server in front of this one could read a request in the
/// head that this one does not: one host, header names that are tokens and values without control bytes, a target
/// without white space or control bytes, GET or POST, and a body declared by one length of at most `bodyBytes`.
std::variant<RequestRefusal, AcceptedHead> CheckHead(const RequestHead& head, std::size_t bodyBytes);

}  // namespace bellhop
