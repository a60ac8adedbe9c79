// bellhop-backend: serves the stand-in backend on loopback, for trying the real HTTP client and several devices.

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>

#include "engine/core/Log.h"
#include "framework/core/GameStartConfigs.h"
#include "standin/backend/Backend.h"
#include "standin/backend/LoopbackServer.h"

namespace bellhop {
namespace {

/// Set by SIGTERM and SIGINT, which stop the server once the answers in flight have gone.
volatile std::sig_atomic_t stopRequested = 0;

/// Runs on SIGTERM and SIGINT.
void RequestStop(int /*signal*/) {
    stopRequested = 1;
}

/// Has SIGTERM and SIGINT end the serving loop rather than the process.
void HandleSignals() {
    struct sigaction stop {};
    stop.sa_handler = RequestStop;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    // A client that goes away while it is answered is the server's to notice, not a reason to end.
    std::signal(SIGPIPE, SIG_IGN);
}

struct Options {
    int port = 8642;
    std::filesystem::path store;
    std::filesystem::path settings;
    double timeout = ServerLimits{}.timeout;
};

Backend::Keys ReadKeys(const Options& options) {
    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/bellhop";
    GameStartConfigs& settings = GameStartConfigs::Instance();
    settings.Load(content / "data/settings.json", options.settings);
    return {settings.cipherKey, settings.appId, settings.appSecret};
}

int Serve(const Options& options) {
    // From the start, so that a signal that comes before the server runs still closes the store.
    HandleSignals();
    Backend backend(options.store, ReadKeys(options));
    const ServerLimits limits{.timeout = options.timeout, .bodyBytes = Backend::kMaxRequestBytes};
    LoopbackServer server(limits, [&backend](const HttpRequest& request) {
        const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
        return backend.Handle(request, now.count());
    });
    const int port = server.Listen(options.port);
    if (port < 0) {
        Log::Error("The port cannot be opened");
        return 1;
    }
    std::cout << "http://127.0.0.1:" << port << std::endl;
    return server.Run([] { return stopRequested != 0; }) ? 0 : 1;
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
    app.add_option("--timeout", options.timeout,
                   "Seconds that a connection may wait for a request's head, and then take to send the rest and read "
                   "the answer")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    return bellhop::Serve(options);
} catch (const std::exception& error) {
    bellhop::Log::Error(error.what());
    return 1;
}
