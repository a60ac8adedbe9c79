#include "engine/loop/DesktopLoop.h"

#include <chrono>

#include "engine/gfx/Painter.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Display.h"
#include "engine/world/SceneRenderer.h"

namespace bellhop {
namespace {

/// A hidden game stands still, as on a phone, and only looks after its uploads this often.
constexpr double kHiddenPollSeconds = 0.1;

/// Answers whether anything happened.
bool ForwardEvents(Display& display) {
    std::vector<InputEvent> events = display.PollEvents();
    for (InputEvent& event : events) {
        Input::Get().Push(std::move(event));
    }
    return !events.empty();
}

}  // namespace

void RunOnDesktop(Engine& engine, Display& display) {
    using Clock = std::chrono::steady_clock;
    Application& application = Application::Get();
    SceneRenderer renderer;
    Painter painter;
    for (Clock::time_point last = Clock::now(); !application.quitting;) {
        if (ForwardEvents(display) || display.IsVisible()) {
            const Clock::time_point now = Clock::now();
            engine.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        }
        if (!display.IsVisible()) {
            Http::Update();
            display.WaitForEvents(kHiddenPollSeconds);
            continue;
        }
        if (const auto text = std::exchange(application.clipboard, std::nullopt)) {
            display.SetClipboardText(*text);
        }
        display.SetTypingArea(Input::Get().typingArea);
        renderer.Draw(painter, display.PixelsPerPoint());
        display.Present(painter);
        display.LimitFrameRate(Time::Get().targetFrameRate);
    }
    engine.Close();
}

}  // namespace bellhop
