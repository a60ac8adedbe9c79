// bellhop-backend: serves the stand-in backend on loopback, for trying the real HTTP client and several devices.

#include <httplib.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <mutex>

#include "engine/core/Log.h"
#include "framework/core/GameStartConfigs.h"
#include "standin/backend/Backend.h"

namespace bellhop {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

struct Options {
    int port = 8642;
    std::filesystem::path store;
    std::filesystem::path settings;
};

Backend::Keys ReadKeys(const Options& options) {
    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/bellhop";
    GameStartConfigs& settings = GameStartConfigs::Instance();
    settings.Load(content / "data/settings.json", options.settings);
    return {settings.cipherKey, settings.appId, settings.appSecret};
}

/// Gives the server's threads turns at the one backend.
class SharedBackend {
public:
    explicit SharedBackend(const Options& options) : backend_(options.store, ReadKeys(options)) {}

    void Answer(HttpMethod method, const std::string& target, std::string body, httplib::Response& response) {
        const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
        const std::scoped_lock turn(mutex_);
        const HttpResponse answer =
            backend_.Handle({.method = method, .url = target, .body = std::move(body)}, now.count());
        response.status = answer.status;
        response.body = answer.body;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
    }

private:
    std::mutex mutex_;
    Backend backend_;
};

/// Stops just past the backend's limit, which then refuses the request.
std::string ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    reader([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= Backend::kMaxRequestBytes;
    });
    return body;
}

int Serve(const Options& options) {
    SharedBackend backend(options);
    httplib::Server server;
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        backend.Answer(HttpMethod::Get, request.target, {}, response);
    });
    // The body is read here because the library's own reader refuses forms of more than a few kilobytes.
    server.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
            backend.Answer(HttpMethod::Post, request.target, request.is_multipart_form_data() ? "" : ReadBody(reader),
                           response);
        });

    const int port = options.port == 0                              ? server.bind_to_any_port(kLoopback)
                     : server.bind_to_port(kLoopback, options.port) ? options.port
                                                                    : -1;
    if (port < 0) {
        Log::Error("The port cannot be opened");
        return 1;
    }
    std::cout << "http://" << kLoopback << ':' << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}

}  // namespace
}  // namespace bellhop

int main(int argc, char** argv) try {
    bellhop::Options options;
    CLI::App app{"Serves Bellhop's stand-in cloud store and order server on this machine, and prints its address."};
    app.add_option("--port", options.port, "The port; 0 takes any that is free")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--store", options.store, "The database file; without one, nothing is kept");
    app.add_option("--settings", options.settings, "Start settings that replace the shipped keys");
    CLI11_PARSE(app, argc, argv);
    return bellhop::Serve(options);
} catch (const std::exception& error) {
    bellhop::Log::Error(error.what());
    return 1;
}
