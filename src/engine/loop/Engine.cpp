/*
 * Sets up the services and steps them through each frame in a fixed order: clock and input first,
 * then the scene, tweens, sound and preferences. Later steps rely on what earlier ones prepared
 * for the same frame.
 */
#include "engine/loop/Engine.h"

#include "engine/loop/EngineComponents.h"

namespace bellhop {

std::filesystem::path Engine::DefaultContent() {
    // A program at /opt/game/bin/run gets /opt/game/share/bellhop.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "bellhop";
}

Engine::Engine(const Options& options)
    : time_(options.unixTime),
      random_(options.seed),
      preferences_(options.profile, options.disk),
      audio_(options.audio),
      sprites_(options.content / "baked") {
    AddEngineComponents(componentTypes_);
    assets_.Mount("Assets/", options.content / "assets");
    assets_.IndexNames("Assets/Prefabs/", ".prefab");
}

void Engine::Frame(double seconds) {
    time_.Advance(seconds);
    input_.BeginFrame();
    HandleDesktopEvents();
    Http::Update();
    scene_.BeginFrame();
    // Time short of a whole step is carried over: with steps of 0.02 s, 0.05 s owed runs two and
    // leaves 0.01 s.
    for (fixedTimeOwed_ += Time::Delta(); fixedTimeOwed_ >= Time::kFixedDelta; fixedTimeOwed_ -= Time::kFixedDelta) {
        scene_.FixedUpdate();
    }
    pointerRouter_.Update();
    scene_.Update();
    tweens_.Update();
    scene_.LateUpdate();
    scene_.EndFrame();
    audio_.Update();
    Preferences::CommitFrame();
}

void Engine::HandleDesktopEvents() {
    using Type = InputEvent::Type;
    for (const InputEvent& event : input_.Events()) {
        if (event.type == Type::FocusGained || event.type == Type::FocusLost) {
            SetFocus(event.type == Type::FocusGained);
        } else if (event.type == Type::Hidden || event.type == Type::Shown) {
            application_.onPause.Emit(event.type == Type::Hidden);
        } else if (event.type == Type::Quit) {
            Application::Quit();
        }
    }
}

void Engine::SetFocus(bool focused) {
    // Repeated reports of the same state emit nothing, so closing an unfocused game does not
    // announce the loss twice.
    if (focused != std::exchange(focused_, focused)) {
        application_.onFocus.Emit(focused);
    }
}

void Engine::Close() {
    SetFocus(false);
    application_.onQuit.Emit();
    // Comes after onQuit, so that preferences its listeners set are still committed.
    Preferences::Commit();
    Http::Drain();
}

}  // namespace bellhop
