/*
 * Carries HTTP requests side by side on one libcurl multi handle, without waiting in Send or
 * Update. Send wraps a request in a Transfer and files it under `running_`, or under `finished_`
 * when it fails at once; Pump moves it from the first list to the second when curl reports its
 * end. Replies are called from Update alone, so none arrives from inside Send. Drain pumps until
 * nothing is running and discards the results.
 */
#include "engine/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Strings.h"

namespace bellhop {
namespace {

constexpr std::size_t kMaxResponseBytes = 8 * 1024 * 1024;
constexpr int kDrainPollMilliseconds = 50;

enum class Route { Refused, Loopback, Secure };

// Gives an empty string when the address lacks the part, so that the comparisons in RouteOf fail.
// The lower case lets "LOCALHOST" match too.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return {};
    }
    std::string result = ToLower(text);
    curl_free(text);
    return result;
}

/// Judged by the parser that will also make the connection, so the two cannot disagree about the host.
Route RouteOf(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // With no flags set, curl does not guess a scheme, so an address without one is refused here.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
        return Route::Refused;
    }
    const std::string host = UrlPart(url.get(), CURLUPART_HOST);
    // The host is judged before the scheme: plain HTTP to localhost is Loopback, plain HTTP to
    // another host is Refused. Other schemes that parse would pass for this machine too; the
    // protocol list in Configure stops them.
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") {
        return Route::Loopback;
    }
    return UrlPart(url.get(), CURLUPART_SCHEME) == "https" ? Route::Secure : Route::Refused;
}

}  // namespace

// Ties curl's global set-up to the life of the multi handle. Transfers detach from the handle as
// they are destroyed, so it must outlive them: `multi_` is declared before both lists and
// therefore goes last.
struct CurlTransport::Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi() {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
    }

    CURLM* handle;
};

/// One request, from sending until its reply has been called.
class CurlTransport::Transfer {
public:
    Transfer(HttpRequest request, HttpReply reply) : request_(std::move(request)), reply_(std::move(reply)) {}
    // Curl holds raw pointers into `request_` and `response_`, so a Transfer must stay where it
    // is; the lists move its unique_ptr instead.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The easy handle has to leave the multi handle before its clean-up, and the headers may be
    // freed only once no handle uses them. Destroying a running Transfer drops the request without
    // a reply.
    ~Transfer() {
        if (easy_) {
            curl_multi_remove_handle(multi_, easy_);
            curl_easy_cleanup(easy_);
        }
        curl_slist_free_all(headers_);
    }

    /// False when the request has failed already.
    bool Start(CURLM* multi) {
        const Route route = RouteOf(request_.url);
        if (route == Route::Refused) {
            response_.error = "the address is neither HTTPS nor on this machine";
            return false;
        }
        multi_ = multi;
        easy_ = curl_easy_init();
        if (easy_) {
            Configure(route);
        }
        if (!easy_ || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            response_.error = "the request could not be started";
            return false;
        }
        return true;
    }

    bool Owns(const CURL* easy) const { return easy == easy_; }

    // On failure `status` stays 0, even if part of an answer has arrived. An answer such as 404 is
    // no failure to curl and is told by `status` alone.
    void End(CURLcode result) {
        if (result != CURLE_OK) {
            response_.error = curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
    }

    void Report() const { reply_(response_); }

private:
    void Configure(Route route) {
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // Curl takes 0 to mean no limit of this kind, hence the minimum: 3 s gives 3000, while
        // 0.0001 s rounds to 0 and becomes 1.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request_.timeout * 1000)));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out waits for a name lookup that hangs, and the frame with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        if (route == Route::Loopback) {
            // A proxy named in the environment would take "localhost" to mean itself.
            curl_easy_setopt(easy_, CURLOPT_NOPROXY, "*");
        }
        if (request_.method == HttpMethod::Post) {
            // Curl does not copy the body but reads it from `request_`, which lives as long as the
            // handle. The explicit size lets it contain null bytes.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.c_str());
        }
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, &response_);
    }

    // Called for each chunk. Returning less than `size` makes curl abort, so a body over 8 MiB
    // ends as an error with status 0.
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* response) {
        std::string& body = static_cast<HttpResponse*>(response)->body;
        if (body.size() + size > kMaxResponseBytes) {
            return 0;
        }
        body.append(data, size);
        return size;
    }

    // Called once for each header line. Lines without a colon, such as the blank one at the end,
    // are passed over; a repeated name keeps its last value.
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* response) {
        const std::string_view line(data, size);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            static_cast<HttpResponse*>(response)->headers[ToLower(line.substr(0, colon))] =
                Trim(line.substr(colon + 1));
        }
        return size;
    }

    HttpRequest request_;
    HttpReply reply_;
    HttpResponse response_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
};

CurlTransport::CurlTransport() = default;
CurlTransport::~CurlTransport() = default;

void CurlTransport::Send(HttpRequest request, HttpReply reply) {
    if (!multi_) {
        multi_ = std::make_unique<Multi>();
    }
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(reply));
    auto& list = transfer->Start(multi_->handle) ? running_ : finished_;
    list.push_back(std::move(transfer));
}

void CurlTransport::Update() {
    Pump();
    // The list is taken out first, so a reply may call Send: a request that fails at once then
    // joins the emptied `finished_` and waits for the next Update.
    for (const auto& transfer : std::exchange(finished_, {})) {
        transfer->Report();
    }
}

void CurlTransport::Drain() {
    // Each round sleeps until a socket stirs, or for 50 ms. The loop ends because every transfer
    // has a time-out, and `multi_`, null before the first Send, is touched only while something
    // runs.
    for (Pump(); !running_.empty(); Pump()) {
        curl_multi_poll(multi_->handle, nullptr, 0, kDrainPollMilliseconds, nullptr);
    }
    finished_.clear();
}

void CurlTransport::Pump() {
    if (running_.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(multi_->handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &count)) {
        const auto ended =
            std::ranges::find_if(running_, [message](const auto& each) { return each->Owns(message->easy_handle); });
        if (message->msg == CURLMSG_DONE && ended != running_.end()) {
            (*ended)->End(message->data.result);
            // Moved out before the erase, which would otherwise destroy the Transfer along with
            // its reply.
            finished_.push_back(std::move(*ended));
            running_.erase(ended);
        }
    }
}

}  // namespace bellhop
