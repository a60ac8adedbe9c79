/*
 * Draws the scene into a painter, then shows it or returns it as a bitmap, and carries touches out
 * with the desktop's real mouse. For a touch it lets xdotool move the pointer and waits for the
 * window's own report, which the caller passes to the game.
 */
#include "playtest/driver/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Canvas.h"
#include "playtest/driver/Stopwatch.h"

namespace bellhop {
namespace {

// xdotool finds the window by this title and receives it in single quotes, so it must not contain
// one.
constexpr std::string_view kWindowTitle = "Bellhop playtest";
constexpr double kMouseTimeOutSeconds = 10;

}  // namespace

Screen::Screen(const ScreenOptions& options)
    : options_(options),
      display_({std::string(kWindowTitle), options.width, options.height, !options.onDesktop, false}) {}

void Screen::Present() {
    renderer_.Draw(painter_, display_.PixelsPerPoint());
    display_.Present(painter_);
}

Bitmap Screen::Capture() {
    renderer_.Draw(painter_, display_.PixelsPerPoint());
    return display_.Capture(painter_);
}

InputEvent Screen::ThroughDesktop(const InputEvent& event) {
    const bool press = event.type == InputEvent::Type::PointerDown;
    if (!press && event.type != InputEvent::Type::PointerUp) {
        return event;
    }
    // Worked out apart from the engine's own letterbox, which is what is being tested.
    const Vec2 window{static_cast<float>(options_.width), static_cast<float>(options_.height)};
    // The smaller ratio fits the whole game screen into the window.
    const float scale = std::min(window.x / kScreenSize.x, window.y / kScreenSize.y);
    // Canvas y points up and window y down, hence the negative scale: canvas (0, 100) at scale 1
    // in a 1280 by 720 window is pixel (640, 260).
    const Vec2 pixel = window / 2 + Canvas::FromScreen(event.position) * Vec2{scale, -scale};
    const std::string command =
        fmt::format("xdotool search --sync --onlyvisible --name '{}' mousemove --window %1 {:.0f} {:.0f} {} 1",
                    kWindowTitle, pixel.x, pixel.y, press ? "mousedown" : "mouseup");
    if (std::system(command.c_str()) != 0) {
        throw PlaytestFailure("xdotool cannot move the mouse");
    }
    for (const Stopwatch waited; waited.Seconds() < kMouseTimeOutSeconds; display_.WaitForEvents(0.05)) {
        for (const InputEvent& reported : display_.PollEvents()) {
            // Reports of other types, such as the pointer's movement, are dropped while waiting.
            if (reported.type == event.type) {
                return reported;
            }
        }
    }
    throw PlaytestFailure("the window does not hear the mouse");
}

}  // namespace bellhop
