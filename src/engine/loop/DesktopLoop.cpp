#include "engine/loop/DesktopLoop.h"

#include <fmt/format.h>
#include <unistd.h>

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
    if (!fields) {
        return -1;
    }
    return SystemClocks::OfMachine().sinceBoot() - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

void RunOnDesktop(Engine& engine, Display& display, const SystemClocks& clocks, const LaunchTime& launch) {
    Application& application = Application::Get();
    SceneRenderer renderer;
    Painter painter;
    bool firstFrame = true;
    double last = clocks.sinceBoot();
    // No frame covers the launch, lest the timers that the first one starts run out at once.
    engine.PassTime(last - launch.sinceBoot);
    while (!application.quitting) {
        if (ForwardEvents(display) || display.IsVisible()) {
            const double now = clocks.sinceBoot();
            engine.Frame(now - std::exchange(last, now));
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
