/*
 * Windows are built on demand from factories registered by name and then kept in a cache that owns
 * them. Opening finds or creates a window and shows it; closing only hides it, so the next opening
 * reuses the same object. Disposal runs later from a timer and takes the window out of the cache.
 * A separate counter decides whether the shield panel is active.
 */
#include "ui/window/WindowMgr.h"

#include <algorithm>

#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "framework/core/ZLogger.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {
namespace {

constexpr float kDisposeDelay = 0.1F;

}  // namespace

// The count starts at 0 and cannot drop below it, so the call here leaves it at 0 and merely
// switches the shield panel off.
void WindowMgr::Init() {
    uiRoot_ = Scene::Get().FindWithTag("UIRoot");
    SetClickStatus(true);
}

std::vector<std::string> WindowMgr::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) {
        names.push_back(name);
    }
    return names;
}

WindowBase* WindowMgr::Find(std::string_view winName) const {
    const auto found = cacheWins_.find(winName);
    return found == cacheWins_.end() ? nullptr : found->second.get();
}

WindowBase* WindowMgr::FindOrCreate(std::string_view winName) {
    if (WindowBase* cached = Find(winName)) {
        return cached;
    }
    const auto factory = factories_.find(winName);
    if (factory == factories_.end()) {
        ZLogger::LogError("there is no window \"{}\"", winName);
        return nullptr;
    }
    // The window enters the cache before its Init runs, so a lookup by name during Init already
    // finds it. Map references stay valid when other windows are added.
    WindowBase& window = *cacheWins_.emplace(winName, factory->second()).first->second;
    const WinType type = window.winType;
    // Any type other than Main or Pop lands in the tip panel. The panel getters dereference the UI
    // root, so it must have been found first.
    window.Init(winName, type == WinType::Main ? MainPanel() : type == WinType::Pop ? PopPanel() : TipPanel());
    return &window;
}

WindowBase* WindowMgr::OpenWin(std::string_view winName, Args datas) {
    WindowBase* window = FindOrCreate(winName);
    if (window) {
        window->Show(std::move(datas));
    }
    return window;
}

WindowBase* WindowMgr::OpenWin(std::string_view winName) {
    WindowBase* window = FindOrCreate(winName);
    if (window) {
        window->Show();
    }
    return window;
}

void WindowMgr::CloseWin(std::string_view winName) {
    if (WindowBase* window = Find(winName)) {
        window->Hide();
    }
}

// A window that is still loading is skipped, whereas CloseWin hides any cached one.
void WindowMgr::RefreshWin(std::string_view winName) {
    if (HasWinLoaded(winName)) {
        Find(winName)->Refresh();
    }
}

void WindowMgr::DisposWin(std::string_view winName) {
    // The name is copied because the view may not outlive the delay. The window is looked up again
    // when the timer fires, since it may be gone or shown by then; one still loading stays cached.
    const auto release = [this, name = std::string(winName)] {
        if (HasWinLoaded(name) && !HasShow(name)) {
            Discard(*Find(name));
        }
    };
    TimerMgr::Instance().AddTimer(kDisposeDelay, {this, release}, false);
}

void WindowMgr::Discard(WindowBase& window) {
    if (window.IsLoaded()) {
        window.Transform().SetActive(false);
        ResMgr::Instance().UnLoadInstance(&window.Transform());
    }
    // Extracting moves ownership out of the cache, so the name is free for a new window at once
    // while this object is handed on for later deletion.
    if (auto entry = cacheWins_.extract(window.Name())) {
        Scene::Get().DeleteLater(std::move(entry.mapped()));
    }
}

bool WindowMgr::HasShow(std::string_view winName) const {
    const WindowBase* window = Find(winName);
    return window && window->IsShow();
}

bool WindowMgr::HasWinLoaded(std::string_view winName) const {
    const WindowBase* window = Find(winName);
    return window && window->IsLoaded();
}

bool WindowMgr::PopPanelHasChildShow() const {
    return std::ranges::any_of(
        cacheWins_, [](const auto& entry) { return entry.second->winType == WinType::Pop && entry.second->IsShow(); });
}

std::vector<WindowBase*> WindowMgr::ShownWindows() const {
    std::vector<WindowBase*> shown;
    for (const auto& [name, window] : cacheWins_) {
        if (window->IsShow()) {
            shown.push_back(window.get());
        }
    }
    return shown;
}

void WindowMgr::SetClickStatus(bool enable) {
    // Two raises give 2; one lowering leaves 1 and the shield stays up, and the next gives 0 and
    // drops it. A surplus lowering stays at 0, so it cannot cancel a later raise.
    shieldNum_ = std::max(shieldNum_ + (enable ? -1 : 1), 0);
    if (uiRoot_) {
        uiRoot_->At("ShieldPanel").SetActive(shieldNum_ > 0);
    }
}

Vec2 WindowMgr::ScreenToUIPoints(const Node& rect, Vec2 screenPoint) {
    return rect.ToLocal(Canvas::FromScreen(screenPoint));
}

Vec2 WindowMgr::WorldToUIPoints(Vec2 world, const Node* rect) {
    return ScreenToUIPoints(rect ? *rect : Instance().CanvasRect(), Camera::Main()->WorldToScreen(world));
}

}  // namespace bellhop
