/*
 * Turns SDL events one at a time into at most one InputEvent each. Mouse positions pass through
 * the letterbox into screen points, and the last one is kept because a wheel event is reported
 * there. Three flags carry over between calls: whether a press is held, whether an input method is
 * composing and whether the window is hidden. They decide which later events are reported, so
 * events must be passed in the order they arrived.
 */
#include "engine/platform/EventTranslator.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/platform/Letterbox.h"

namespace bellhop {
namespace {

using EventType = InputEvent::Type;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};

/// Copies and frees a text that SDL handed over.
std::string TakeText(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event, const Letterbox& letterbox) {
    // Half a unit is added to aim at the middle of the pixel: with a scale of 1 and the corner at
    // (0, 1080), the window's (0, 0) becomes (0.5, 1079.5).
    const auto movePointer = [&](int x, int y) {
        pointer_ = letterbox.ToScreen({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            movePointer(event.button.x, event.button.y);
            // A press in the bars around the screen starts nothing, so the moves and the release
            // that follow it are dropped too.
            if (event.button.button != SDL_BUTTON_LEFT || !kScreenRect.Contains(pointer_)) {
                return std::nullopt;
            }
            pressed_ = true;
            return InputEvent{EventType::PointerDown, pointer_};
        case SDL_MOUSEBUTTONUP:
            movePointer(event.button.x, event.button.y);
            // The flag is cleared only for the left button, so releasing another one does not end
            // a drag. A release outside the screen still counts if its press was reported.
            if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(pressed_, false)) {
                return std::nullopt;
            }
            return InputEvent{EventType::PointerUp, pointer_};
        case SDL_MOUSEMOTION:
            movePointer(event.motion.x, event.motion.y);
            return pressed_ ? std::optional(InputEvent{EventType::PointerMove, pointer_}) : std::nullopt;
        case SDL_MOUSEWHEEL:
            return InputEvent{EventType::Wheel, pointer_, event.wheel.preciseY};
        case SDL_KEYDOWN:
            return TranslateKey(event.key);
        case SDL_TEXTINPUT:
            composing_ = false;
            return InputEvent{.type = EventType::Text, .text = event.text.text};
        case SDL_TEXTEDITING:
        case SDL_TEXTEDITING_EXT: {
            // Only the extended event's text is allocated and has to be freed; the plain one is an
            // array inside the event.
            std::string text = event.type == SDL_TEXTEDITING ? event.edit.text : TakeText(event.editExt.text);
            composing_ = !text.empty();
            return InputEvent{.type = EventType::Composition, .text = std::move(text)};
        }
        case SDL_WINDOWEVENT:
            return TranslateWindow(event.window);
        case SDL_QUIT:
            return InputEvent{EventType::Quit};
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> EventTranslator::TranslateKey(const SDL_KeyboardEvent& event) const {
    // While an input method composes, the keys are its own.
    if (composing_ && SDL_IsTextInputActive()) {
        return std::nullopt;
    }
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        return InputEvent{.type = EventType::Text, .text = TakeText(SDL_GetClipboardText())};
    }
    const auto* known = std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    // Holding the back key must not close one window after another.
    if (known == std::end(kKeys) || (event.repeat != 0 && known->second == Key::Escape)) {
        return std::nullopt;
    }
    return InputEvent{.type = EventType::KeyDown, .key = known->second};
}

std::optional<InputEvent> EventTranslator::TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return InputEvent{EventType::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A composition cut off here would otherwise go on swallowing keys after the focus
            // returns.
            composing_ = false;
            return InputEvent{EventType::FocusLost};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Several SDL events can tell of one change, so only the first is reported. As the
            // flag starts out false, a new window's first shown event gives nothing.
            return std::exchange(hidden_, true) ? std::nullopt : std::optional(InputEvent{EventType::Hidden});
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return std::exchange(hidden_, false) ? std::optional(InputEvent{EventType::Shown}) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace bellhop
