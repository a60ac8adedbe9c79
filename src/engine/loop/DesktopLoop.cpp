#include "engine/loop/DesktopLoop.h"

#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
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

/// How long ago the kernel started the process, loading its libraries included; negative when it cannot be told.
double SecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The fields after the program's name, which may itself hold spaces, start with the third; the start is the 22nd.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    timespec now{};
    if (!fields || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

}  // namespace

void RunOnDesktop(Engine& engine, Display& display) {
    using Clock = std::chrono::steady_clock;
    Application& application = Application::Get();
    SceneRenderer renderer;
    Painter painter;
    bool firstFrame = true;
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
        if (std::exchange(firstFrame, false)) {
            Log::Info(fmt::format("the first frame was shown {:.2f} s after the launch", SecondsSinceLaunch()));
            Audio::Get().OpenDevice();
        }
        display.LimitFrameRate(Time::Get().targetFrameRate);
    }
    engine.Close();
}

}  // namespace bellhop
