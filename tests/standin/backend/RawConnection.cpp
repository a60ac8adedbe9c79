#include "tests/standin/backend/RawConnection.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>

#include "engine/net/CurlTransport.h"
#include "framework/core/GameStartConfigs.h"
#include "platform/cloud/AESEncryption.h"

namespace bellhop {
namespace {

timeval Duration(std::chrono::milliseconds wait) {
    // 2500 ms becomes 2 s and 500000 µs. A result of zero would tell the socket to wait without
    // limit.
    return {.tv_sec = wait.count() / 1000, .tv_usec = wait.count() % 1000 * 1000};
}

}  // namespace

RawConnection::RawConnection(int port, int receiveBuffer) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Set before connect, because on Linux the send timeout bounds connecting too.
    const timeval limit = Duration(std::chrono::seconds(2));
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (receiveBuffer > 0) {
        // This has to precede connect, since the handshake settles how far the receive window can
        // scale.
        setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket call takes any kind of address.
    connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

RawConnection::~RawConnection() {
    close(fd_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a closed peer an error here rather than a SIGPIPE that would end the
        // process. The call may take only part of the bytes, so the rest goes round again.
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void RawConnection::Flood(std::string_view bytes, std::size_t total) {
    // Only whole copies are sent: 4 bytes with a total of 10 send 12. `bytes` must not be empty,
    // or the count would never grow.
    for (std::size_t sent = 0; sent < total && Send(bytes); sent += bytes.size()) {
    }
}

void RawConnection::EndSending() {
    // Ends the sending half alone, so the answer can still be read.
    shutdown(fd_, SHUT_WR);
}

std::optional<std::string> RawConnection::ReadToClose(std::chrono::milliseconds wait) {
    const timeval limit = Duration(wait);
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string text;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t size = recv(fd_, chunk.data(), chunk.size(), 0);
        if (size > 0) {
            text.append(chunk.data(), static_cast<std::size_t>(size));
        } else if (size == 0 || errno == ECONNRESET) {
            // A reset counts as a close and keeps what came before it; a timeout instead drops the
            // text and answers nothing.
            return text;
        } else {
            return std::nullopt;
        }
    }
}

std::string RawConnection::ReadFor(std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    std::string text;
    std::array<char, 4096> chunk{};
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        // The limit shrinks with each pass towards one fixed end. Rounding up turns 0.3 ms into 1
        // ms, where zero would let recv block for good.
        const timeval limit =
            Duration(std::max(std::chrono::ceil<std::chrono::milliseconds>(end - now), std::chrono::milliseconds(1)));
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const ssize_t size = recv(fd_, chunk.data(), chunk.size(), 0);
        if (size <= 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return text;
}

std::string PostHead(std::string_view path, std::size_t bodyBytes) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n",
        path, bodyBytes);
}

std::string PostRequest(std::string_view path, const Form& form) {
    // Encoded first, because the head must state its size.
    const std::string body = EncodeForm(form);
    return PostHead(path, body.size()) + body;
}

std::string SealedEnvelope(std::string_view envelope) {
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return AESEncryption::AesEncryptor_Hex(std::string(envelope), GameStartConfigs::Instance().cipherKey).value();
}

HttpResponse Fetch(HttpRequest request, const std::function<void()>& meanwhile) {
    CurlTransport transport;
    std::optional<HttpResponse> answer;
    transport.Send(std::move(request), {kUnowned, [&](const HttpResponse& response) { answer = response; }});
    // The reply fills `answer`, which ends the loop; there is no time limit here. `meanwhile` does
    // not run at all when the first update already brings the answer.
    for (transport.Update(); !answer; transport.Update()) {
        meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return *answer;
}

}  // namespace bellhop
