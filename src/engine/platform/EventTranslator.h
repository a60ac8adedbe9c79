#pragma once

#include <optional>

#include "engine/input/InputEvent.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace bellhop {

struct Letterbox;

/// Turns the desktop's events into the game's: the left mouse button is the finger.
class EventTranslator {
public:
    /// Nothing for an event that means nothing to the game.
    std::optional<InputEvent> Translate(const SDL_Event& event, const Letterbox& letterbox);

private:
    std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) const;
    std::optional<InputEvent> TranslateWindow(const SDL_WindowEvent& event);

    Vec2 pointer_;
    bool pressed_ = false;
    bool composing_ = false;
    bool hidden_ = false;
};

}  // namespace bellhop
