#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace bellhop {

/// What passes between the game and the desktop around it, apart from input and pictures.
class Application : public Service<Application> {
public:
    /// Ends the run after this frame.
    static void Quit() { Get().quitting = true; }
    static void SetClipboard(std::string text) { Get().clipboard = std::move(text); }

    Signal<bool> onFocus;
    /// Raised with true when the window is minimised, and with false when it is back.
    Signal<bool> onPause;
    Signal<> onQuit;

    bool quitting = false;
    /// Text that waits to be put on the desktop's clipboard.
    std::optional<std::string> clipboard;
};

}  // namespace bellhop
