#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/Preferences.h"

namespace bellhop {

/// Keeps a launch that wrongly succeeds from opening a window and playing on, while it lives; or, with `drawNowhere`,
/// lets it play in a window and with a sound card that nobody sees or hears.
class NoDesktop {
public:
    explicit NoDesktop(bool drawNowhere = false) {
        for (const char* variable : kVariables) {
            if (const char* value = std::getenv(variable)) {
                kept_.emplace_back(variable, value);
            }
            unsetenv(variable);
        }
        if (drawNowhere) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
    }
    ~NoDesktop() {
        for (const auto& [variable, value] : kept_) {
            setenv(variable, value.c_str(), 1);
        }
    }
    NoDesktop(const NoDesktop&) = delete;
    NoDesktop& operator=(const NoDesktop&) = delete;

private:
    static constexpr const char* kVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"};
    std::vector<std::pair<const char*, std::string>> kept_;
};

/// Closes the game from outside, as the desktop does when the user logs out, unless it has ended by itself in time.
class PlayLimit {
public:
    explicit PlayLimit(std::chrono::seconds limit)
        : watcher_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, limit, [this] { return over_; })) {
                  kill(getpid(), SIGTERM);
              }
          }) {}
    ~PlayLimit() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        ended_.notify_one();
        watcher_.join();
    }
    PlayLimit(const PlayLimit&) = delete;
    PlayLimit& operator=(const PlayLimit&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool over_ = false;
    std::thread watcher_;
};

/// A profile that a game has used.
inline void MakeProfile(const std::filesystem::path& profile) {
    const Preferences preferences(profile);
    Preferences::SetInt("gold", 5);
    Preferences::Commit();
}

/// Not an SQLite file at all.
inline const std::string kGarbage(2000, 'x');

}  // namespace bellhop
