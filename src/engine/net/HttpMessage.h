#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"

namespace bellhop {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::map<std::string, std::string> headers;
    /// Seconds from sending until the request is given up.
    double timeout = 3;
};

struct HttpResponse {
    /// 0 when no complete answer arrived.
    int status = 0;
    std::string body;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    /// Why no answer arrived. It never quotes the address, which may hold a secret.
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
};

using HttpReply = Callback<const HttpResponse&>;

}  // namespace bellhop
