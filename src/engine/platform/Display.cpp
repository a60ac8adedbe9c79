/*
 * Opens the window and its SDL renderer, hands out input events, shows painted frames and paces
 * the frame loop. A frame goes from Present or Capture to Render, which readies the textures,
 * clears the target and draws the batches through a letterbox that maps screen positions to
 * pixels. Drawing measures that letterbox in renderer pixels, while events and the typing area use
 * window units; the two differ on high-density displays. The order of the members matters:
 * textures are destroyed before the renderer, the renderer before the window, and the window
 * before the video subsystem.
 */
#include "engine/platform/Display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Painter.h"
#include "engine/platform/EventTranslator.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/TextureCache.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace bellhop {
namespace {

/// The system's drivers never free some of what they allocate as they start. They are unloaded before the leak checker
/// looks, so it cannot be told to ignore them by name.
#ifdef __SANITIZE_ADDRESS__
using DriverStartUp = __lsan::ScopedDisabler;
#else
struct DriverStartUp {};
#endif

// The smallest window is 16:9 as well: 480 / 16 and 270 / 9 are both 30.
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kVideoAttempts = 3;
constexpr Uint32 kVideoRetryMilliseconds = 500;
constexpr char kNoDisplay[] =
    "There is no display to open a window on. Start the game from a desktop (X11 or Wayland).";

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

// The hints come before SDL_InitSubSystem because that call picks and starts the driver.
Display::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (offscreen) {
        // A tool must stay interruptible; the game takes the signal as a request to save and quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // This priority wins even over the SDL_VIDEODRIVER environment variable, which the default
        // priority used for the desktop gives way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Clears a driver that an earlier offscreen Display has forced, since a hint of default
        // priority cannot replace an override.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    }
    [[maybe_unused]] const DriverStartUp startUp;
    // A busy desktop now and then refuses a connection, as just after a message box: a display that is named is tried
    // again before the game gives up on it.
    const bool named = !offscreen && (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"));
    // Three attempts with two pauses of 500 ms wait for one second at most. Offscreen, or with no
    // display named, the first failure throws.
    for (int attempt = 1; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0; ++attempt) {
        if (!named || attempt == kVideoAttempts) {
            throw std::runtime_error(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));
        }
        Log::Warning(fmt::format("the display cannot be opened yet ({}); trying again", SDL_GetError()));
        SDL_Delay(kVideoRetryMilliseconds);
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const Options& options)
    : video_(options.offscreen),
      offscreen_(options.offscreen),
      window_(nullptr, SDL_DestroyWindow),
      renderer_(nullptr, SDL_DestroyRenderer),
      translator_(std::make_unique<EventTranslator>()) {
    // `renderer_` stays null whether the window or the renderer has failed, so one test covers
    // both. The second attempt makes a new window too, this time without the OpenGL flag.
    Open(options, true);
    if (!renderer_) {
        Log::Warning(fmt::format("OpenGL is not available ({}); drawing will be slow and coarse", SDL_GetError()));
        Open(options, false);
    }
    if (!renderer_) {
        throw std::runtime_error(fmt::format("The game's window cannot be opened: {}", SDL_GetError()));
    }
    textures_ = std::make_unique<TextureCache>(*renderer_);
    // SDL turns text input on by itself on a desktop. It is turned off here to agree with the
    // empty `typingArea_`, from which SetTypingArea works out what to change.
    SDL_StopTextInput();
}

// Defined here, where TextureCache and EventTranslator are complete types, as their unique_ptrs
// need.
Display::~Display() = default;

void Display::Open(const Options& options, bool accelerated) {
    [[maybe_unused]] const DriverStartUp startUp;
    const Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (accelerated ? SDL_WINDOW_OPENGL : 0);
    // These attributes must be set before the window is made, because they take part in choosing
    // its pixel format.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, windowFlags));
    if (!window_) {
        return;
    }
    if (!offscreen_) {
        SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    }
    const Uint32 kind = accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    const Uint32 pacing = options.vsync && !offscreen_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, kind | pacing));
    if (renderer_) {
        // A driver finishes starting with the first thing that it draws.
        SDL_RenderFillRect(renderer_.get(), nullptr);
        SDL_RenderFlush(renderer_.get());
    }
}

std::vector<InputEvent> Display::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Events that translate to nothing are dropped. SDL gives mouse positions in window units,
        // hence the window's letterbox and not the one in pixels.
        if (std::optional<InputEvent> translated = translator_->Translate(event, WindowLetterbox())) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

void Display::WaitForEvents(double seconds) {
    // With a null event SDL leaves the queue alone, so the next PollEvents still gets what ended
    // the sleep. 0.25 s becomes 250 ms.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

bool Display::IsVisible() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

float Display::PixelsPerPoint() const {
    return PixelLetterbox().scale;
}

void Display::Present(const Painter& painter) {
    // Only the first call passes true and waits for its pages, as there is no earlier picture to
    // leave up. Later, when Render declines, nothing is presented and the old frame stays.
    if (!Render(painter, !std::exchange(presented_, true))) {
        return;
    }
    if (offscreen_) {
        // Nothing else would wait for the driver to finish the frame.
        Pixel pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    } else {
        SDL_RenderPresent(renderer_.get());
    }
}

Bitmap Display::Capture(const Painter& painter) {
    // While waiting for pages, `missingArea` stays 0 and Render cannot decline, so its answer
    // needs no check.
    Render(painter, true);
    const SDL_Rect area = ToSdl(PixelLetterbox().area);
    Bitmap picture(area.w, area.h);
    if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, &picture.At(0, 0), picture.Pitch()) != 0) {
        throw std::runtime_error(fmt::format("cannot read the frame back: {}", SDL_GetError()));
    }
    for (Pixel& pixel : picture) {
        // Blending can alter the alpha of the target, but a finished frame has nothing behind it
        // to show through.
        pixel.a = SDL_ALPHA_OPAQUE;
    }
    return picture;
}

bool Display::Render(const Painter& painter, bool waitForPages) {
    // Uploading first, because an upload waits for whatever has been drawn with that texture.
    std::vector<SDL_Texture*> textures;
    float missingArea = 0;
    for (const Batch& batch : painter.Batches()) {
        // One entry per batch, at the same index. Null means either a batch without a texture or
        // one that is not ready; the drawing loop tells them apart by `batch.texture` and skips
        // the latter. The loop runs to the end even if the frame is then declined, so Prepare is
        // called for every texture in it.
        textures.push_back(batch.texture ? textures_->Prepare(*batch.texture, waitForPages) : nullptr);
        missingArea += batch.texture && !textures.back() && !waitForPages ? CoveredArea(batch) : 0;
    }
    textures_->EndFrame();
    // Batches that overlap are each counted in full. Exactly half a screen missing is still drawn.
    if (missingArea > kScreenRect.Width() * kScreenRect.Height() / 2) {
        return false;
    }

    const Letterbox letterbox = PixelLetterbox();
    Clear(letterbox, Pixel::From(painter.background));
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (const Batch& batch = painter.Batches()[i]; textures[i] || !batch.texture) {
            DrawBatch(batch, textures[i], letterbox);
        }
    }
    return true;
}

void Display::DrawBatch(const Batch& batch, SDL_Texture* texture, const Letterbox& letterbox) {
    const SDL_BlendMode blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer's
    // draw state.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
    }
    // A member rather than a local, so that its memory is reused from batch to batch.
    positions_.clear();
    for (const Vertex& vertex : batch.vertices) {
        positions_.push_back(letterbox.ToWindow(vertex.position));
    }
    // A batch must have at least one vertex, since `front()` is undefined on an empty vector.
    const Vertex& first = batch.vertices.front();
    // Only the positions are converted. Colours and texture coordinates are read in place, with
    // sizeof(Vertex) as the step from one to the next.
    SDL_RenderGeometryRaw(renderer_.get(), texture, &positions_.front().x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(positions_.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
}

void Display::Clear(const Letterbox& letterbox, Pixel background) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);

    const PixelRect& area = letterbox.area;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Left, top, right and bottom. With an output of 1600 by 1000 and an area of 1600 by 900 at y
    // 50, the top bar ends at 50, the bottom one starts at 950 and the side bars show nothing. The
    // right and bottom bars run past the edge and are clipped.
    const SDL_Rect bars[] = {{0, 0, area.x, height},
                             {0, 0, width, area.y},
                             {area.x + area.width, 0, width, height},
                             {0, area.y + area.height, width, height}};
    if (area.width < width || area.height < height) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRects(renderer, bars, std::size(bars));
    }
}

void Display::LimitFrameRate(int framesPerSecond) {
    // Zero or less means no limit.
    if (framesPerSecond <= 0) {
        return;
    }
    // At 60 frames per second this is about 16.67 ms. Each frame's end is set one length after the
    // last, so small errors in sleeping do not add up, but never more than half a length, 8.33 ms,
    // behind the present. Sleeping until a moment that has passed returns at once.
    const auto length = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    const auto now = std::chrono::steady_clock::now();
    // A late frame is not made up for by hurrying the next ones.
    frameEnd_ = std::max(frameEnd_ + length, now - length / 2);
    std::this_thread::sleep_until(frameEnd_);
}

void Display::SetTypingArea(const std::optional<Rect>& area) {
    // The same area again changes nothing, so repeated calls do not disturb the input method.
    if (area == typingArea_) {
        return;
    }
    if (area) {
        const Letterbox letterbox = WindowLetterbox();
        // y is up here, so the fraction {0, 1} is the top-left corner, from which SDL measures its
        // rectangles.
        const Vec2 corner = letterbox.ToWindow(area->At({0, 1}));
        const Vec2 size = area->Size() * letterbox.scale;
        const SDL_Rect rect{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                            static_cast<int>(size.y)};
        SDL_SetTextInputRect(&rect);
    }
    // Moving from one area to another only updates the rectangle; input is started just when there
    // was no area before, and by then the rectangle is set.
    if (!area) {
        SDL_StopTextInput();
    } else if (!typingArea_) {
        SDL_StartTextInput();
    }
    typingArea_ = area;
}

void Display::SetIcon(const Bitmap& icon) {
    // The surface borrows the icon's pixels, and the const_cast only satisfies SDL's signature.
    // SDL_SetWindowIcon makes its own copy, so surface and bitmap may both go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&icon.At(0, 0)), icon.Width(),
                                                              icon.Height(), 32, icon.Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Display::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(fmt::format("cannot copy to the clipboard: {}", SDL_GetError()));
    }
}

std::string Display::DriverName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return fmt::format("{}, {}", SDL_GetCurrentVideoDriver(), info.name);
}

Letterbox Display::PixelLetterbox() const {
    int width = 0;
    int height = 0;
    // Counts real pixels: at a scale of 200%, a window of 1280 by 720 units can have an output of
    // 2560 by 1440.
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Letterbox::In(width, height);
}

Letterbox Display::WindowLetterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return Letterbox::In(width, height);
}

}  // namespace bellhop
