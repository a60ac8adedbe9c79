#include "standin/backend/RequestHead.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Strings.h"

namespace bellhop {
namespace {

enum HeadStatus {
    BadRequest = 400,
    MethodNotAllowed = 405,
    TooLarge = 413,
    NotImplemented = 501,
};

/// Whether a header's name is a token: letters, digits and a few marks, and nothing else.
bool IsToken(std::string_view name) {
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               kMarks.find(c) != std::string_view::npos;
    });
}

/// Whether a byte is one that no header's value holds: a control byte other than a tab.
bool IsControl(char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
}

/// Whether a byte is one that no target holds: a control byte or white space.
bool IsBlankOrControl(char c) {
    return IsControl(c) || c == ' ' || c == '\t';
}

std::optional<HttpMethod> MethodNamed(std::string_view name) {
    if (name == "GET") {
        return HttpMethod::Get;
    }
    if (name == "POST") {
        return HttpMethod::Post;
    }
    return std::nullopt;
}

}  // namespace

std::variant<RequestRefusal, AcceptedHead> CheckHead(const RequestHead& head, std::size_t bodyBytes) {
    const std::string_view target = head.target;
    if (std::any_of(target.begin(), target.end(), IsBlankOrControl)) {
        return RequestRefusal{BadRequest, "the target holds white space or a control byte"};
    }
    int hosts = 0;
    std::vector<std::string_view> lengths;
    for (const RequestHead::Header& header : head.headers) {
        if (!IsToken(header.name) || std::any_of(header.value.begin(), header.value.end(), IsControl)) {
            return RequestRefusal{BadRequest, "a header is malformed"};
        }
        if (header.name == "transfer-encoding") {
            return RequestRefusal{NotImplemented, "a body must come with its length"};
        }
        hosts += header.name == "host" ? 1 : 0;
        if (header.name == "content-length") {
            lengths.push_back(header.value);
        }
    }
    if (hosts > 1 || (hosts == 0 && head.version == "HTTP/1.1")) {
        return RequestRefusal{BadRequest, "a request names one host"};
    }
    const std::optional<HttpMethod> method = MethodNamed(head.method);
    if (!method) {
        return RequestRefusal{MethodNotAllowed, "only GET and POST are served"};
    }
    // The library has refused a length that is not a number.
    const auto length = lengths.empty() ? std::optional<std::uint64_t>(0) : ParseNumber<std::uint64_t>(lengths.front());
    if (lengths.size() > 1 || !length) {
        return RequestRefusal{BadRequest, "the body's length is malformed"};
    }
    if (*length > bodyBytes) {
        return RequestRefusal{TooLarge, "the body is too long"};
    }
    return AcceptedHead{*method, static_cast<std::size_t>(*length)};
}

}  // namespace bellhop
