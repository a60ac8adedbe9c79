#include "engine/platform/ErrorBox.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace bellhop {
namespace {

constexpr int kAttempts = 3;
constexpr Uint32 kPauseMilliseconds = 500;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Whether a box would reach a person. SDL would show one on X11 or Wayland even while it is told to use a video driver
/// that draws nowhere, but such a driver says that nobody is watching.
bool DesktopAtHand() {
    if (const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER); wanted && *wanted) {
        std::string drivers(wanted);
        std::ranges::transform(drivers, drivers.begin(), [](unsigned char c) { return std::tolower(c); });
        if (drivers.find("x11") == std::string::npos && drivers.find("wayland") == std::string::npos) {
            return false;
        }
    }
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

}  // namespace

bool ShowErrorBox(const std::string& title, const std::string& text) {
    if (!DesktopAtHand()) {
        return false;
    }
    // The box is drawn by a process of its own, which a busy desktop now and then fails to start: it is tried again
    // before the player is left with the terminal's line alone.
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) {
            return true;
        }
        Log::Warning(
            fmt::format("the error cannot be shown in a box ({} of {}): {}", attempt, kAttempts, SDL_GetError()));
        if (attempt < kAttempts) {
            SDL_Delay(kPauseMilliseconds);
        }
    }
    return false;
}

}  // namespace bellhop
