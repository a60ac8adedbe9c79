#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bellhop {

class EventTranslator;
class Painter;
class TextureCache;
struct Batch;
struct Letterbox;

/// The game's window, or a stand-in for it that needs no desktop. It shows the screen at 16:9 between black bars.
class Display {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        /// Draws into memory, for screenshots and benchmarks.
        bool offscreen = false;
        bool vsync = true;
    };

    /// Throws std::runtime_error with a message for the player when no window can be opened.
    explicit Display(const Options& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// What has happened since the last call.
    std::vector<InputEvent> PollEvents();

    /// Sleeps until there is something to poll, or for that long.
    void WaitForEvents(double seconds);

    /// False while the window is minimised or hidden.
    bool IsVisible() const;

    /// What a frame must be painted for.
    float PixelsPerPoint() const;

    /// Shows a painted frame, or leaves the previous one there for a moment when a new scene's art is not ready. After
    /// the first, it leaves out what needs a page that is still being decoded.
    void Present(const Painter& painter);

    /// The whole of a painted frame as a picture, without the bars.
    Bitmap Capture(const Painter& painter);

    /// Sleeps for what is left of the frame, unless waiting for the monitor has taken that long already.
    void LimitFrameRate(int framesPerSecond);

    /// Turns the keyboard and the input method on beside an area of the screen, or off.
    void SetTypingArea(const std::optional<Rect>& area);

    void SetIcon(const Bitmap& icon);
    void SetClipboardText(const std::string& text);

    /// Such as "x11, opengl".
    std::string DriverName() const;

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Open(const Options& options, bool accelerated);
    /// Draws nothing, and answers false, while the pages of most of the picture are still on their way.
    bool Render(const Painter& painter, bool waitForPages);
    void DrawBatch(const Batch& batch, SDL_Texture* texture, const Letterbox& letterbox);
    void Clear(const Letterbox& letterbox, Pixel background);
    Letterbox PixelLetterbox() const;
    Letterbox WindowLetterbox() const;

    Video video_;
    bool offscreen_;
    bool presented_ = false;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<EventTranslator> translator_;
    std::vector<Vec2> positions_;
    std::optional<Rect> typingArea_;
    std::chrono::steady_clock::time_point frameEnd_;
};

}  // namespace bellhop
