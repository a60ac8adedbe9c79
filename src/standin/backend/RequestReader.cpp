#include "standin/backend/RequestReader.h"

#include <cstdint>
#include <vector>

#include "engine/core/Strings.h"

namespace bellhop {
namespace {

enum RefusalStatus {
    BadRequest = 400,
    MethodNotAllowed = 405,
    TooLarge = 413,
    UriTooLong = 414,
    HeadersTooLarge = 431,
    NotImplemented = 501,
    VersionNotSupported = 505,
};

std::string_view WithoutCarriageReturn(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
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

std::optional<std::uint64_t> ContentLength(std::string_view value) {
    if (value.empty() || value.find_first_not_of("0123456789") != value.npos) {
        return std::nullopt;
    }
    return ParseNumber<std::uint64_t>(value);
}

}  // namespace

void RequestReader::Add(std::string_view bytes) {
    if (refusal_) {
        return;
    }
    buffer_.append(bytes);
    Scan();
}

bool RequestReader::Ready() const {
    return head_ && buffer_.size() >= head_->headBytes + head_->bodyBytes;
}

std::optional<HttpRequest> RequestReader::Take() {
    if (!head_ || buffer_.size() < head_->headBytes + head_->bodyBytes) {
        return std::nullopt;
    }
    HttpRequest request = std::move(head_->request);
    request.body = buffer_.substr(head_->headBytes, head_->bodyBytes);
    buffer_.erase(0, head_->headBytes + head_->bodyBytes);
    keepAlive_ = head_->keepAlive;
    head_.reset();
    lineStart_ = 0;
    lines_ = 0;
    Scan();
    return request;
}

bool RequestReader::TakeContinue() {
    if (!head_ || !head_->awaitsContinue || Ready()) {
        return false;
    }
    head_->awaitsContinue = false;
    return true;
}

void RequestReader::Scan() {
    while (!head_ && !refusal_) {
        const std::size_t end = buffer_.find('\n', lineStart_);
        const std::size_t lineBytes = (end == buffer_.npos ? buffer_.size() : end) - lineStart_;
        if (lineBytes > limits_.lineBytes) {
            Refuse(lines_ == 0 ? UriTooLong : HeadersTooLarge, "a line of the head is too long");
            return;
        }
        if (end == buffer_.npos) {
            if (buffer_.size() > limits_.headBytes) {
                Refuse(HeadersTooLarge, "the head is too long");
            }
            return;
        }
        const std::string_view line = WithoutCarriageReturn(std::string_view(buffer_).substr(lineStart_, lineBytes));
        lineStart_ = end + 1;
        if (lineStart_ > limits_.headBytes) {
            Refuse(HeadersTooLarge, "the head is too long");
        } else if (line.empty()) {
            head_ = ReadHead(std::string_view(buffer_).substr(0, lineStart_));
        } else if (++lines_ > limits_.headerLines + 1) {
            Refuse(HeadersTooLarge, "the head has too many lines");
        }
    }
}

std::optional<RequestReader::Head> RequestReader::ReadHead(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // The text ends with the blank line's line end, which leaves two empty pieces.
    lines.resize(lines.size() - 2);
    if (lines.empty()) {
        Refuse(BadRequest, "the request line is missing");
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = Split(WithoutCarriageReturn(lines.front()), ' ');
    if (parts.size() != 3 || parts[1].empty()) {
        Refuse(BadRequest, "the request line is malformed");
        return std::nullopt;
    }
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0") {
        Refuse(parts[2].starts_with("HTTP/") ? VersionNotSupported : BadRequest, "the version is not served");
        return std::nullopt;
    }
    const std::optional<HttpMethod> method = MethodNamed(parts[0]);
    if (!method) {
        Refuse(MethodNotAllowed, "only GET and POST are served");
        return std::nullopt;
    }
    Head head{.request = {.method = *method, .url = std::string(parts[1])},
              .headBytes = text.size(),
              .keepAlive = parts[2] == "HTTP/1.1"};
    std::optional<std::uint64_t> length;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = WithoutCarriageReturn(lines[i]);
        const std::size_t colon = line.find(':');
        const std::string name = ToLower(line.substr(0, colon));
        if (colon == line.npos || name.empty() || name.find_first_of(" \t") != name.npos) {
            Refuse(BadRequest, "a header is malformed");
            return std::nullopt;
        }
        const std::string value = ToLower(Trim(line.substr(colon + 1)));
        if (name == "content-length") {
            const auto declared = ContentLength(value);
            if (!declared || (length && *length != *declared)) {
                Refuse(BadRequest, "the body's length is malformed");
                return std::nullopt;
            }
            length = declared;
        } else if (name == "transfer-encoding") {
            Refuse(NotImplemented, "a body must come with its length");
            return std::nullopt;
        } else if (name == "connection" && value.find("close") != value.npos) {
            head.keepAlive = false;
        } else if (name == "expect" && value == "100-continue") {
            head.awaitsContinue = true;
        }
    }
    if (length.value_or(0) > limits_.bodyBytes) {
        Refuse(TooLarge, "the body is too long");
        return std::nullopt;
    }
    head.bodyBytes = static_cast<std::size_t>(length.value_or(0));
    return head;
}

void RequestReader::Refuse(int status, std::string reason) {
    refusal_ = RequestRefusal{.status = status, .reason = std::move(reason)};
    buffer_.clear();
    buffer_.shrink_to_fit();
}

}  // namespace bellhop
