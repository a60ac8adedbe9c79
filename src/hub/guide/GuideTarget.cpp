#include "hub/guide/GuideTarget.h"

#include <algorithm>

#include "engine/data/Element.h"
#include "hub/scene/SceneControl.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Whether a pop-up is shown in front of that window, or without one in front of the hotel.
bool IsCovered(const WindowBase* window) {
    return std::ranges::any_of(WindowMgr::Instance().ShownWindows(), [window](const WindowBase* other) {
        return other->winType == WinType::Pop && other->IsLoaded() &&
               (!window || window->winType == WinType::Main ||
                other->Transform().SiblingIndex() > window->Transform().SiblingIndex());
    });
}

std::optional<Rect> LocateStop(std::string_view name) {
    const SceneControl* hotel = LevelMgr::Instance().sceneCtl;
    if (!hotel || IsCovered(nullptr)) {
        return std::nullopt;
    }
    for (const auto& stop : hotel->attachCtls) {
        if (stop->name == name) {
            return Rect{WindowMgr::WorldToUIPoints(stop->tapRect.min), WindowMgr::WorldToUIPoints(stop->tapRect.max)};
        }
    }
    return std::nullopt;
}

std::optional<Rect> LocateWidget(std::string_view winName, std::string_view path) {
    const WindowBase* window = WindowMgr::Instance().GetWindow(winName);
    if (!window || !window->IsShow() || !window->IsLoaded() || IsCovered(window)) {
        return std::nullopt;
    }
    const Node* widget = GuideTarget::FindBelow(window->Transform(), path, /*activeOnly=*/true);
    return widget ? std::optional(widget->WorldRect()) : std::nullopt;
}

}  // namespace

Node* GuideTarget::FindBelow(Node& root, std::string_view path, bool activeOnly) {
    const std::size_t slash = path.find('/');
    for (Node* child : root.Children()) {
        if (activeOnly && !child->Active()) {
            continue;
        }
        const bool matches = child->name == path.substr(0, slash);
        if (matches && slash == path.npos) {
            return child;
        }
        if (Node* found = FindBelow(*child, matches ? path.substr(slash + 1) : path, activeOnly)) {
            return found;
        }
    }
    return nullptr;
}

void GuideTarget::Read(const Element& fields) {
    fields.Read("stop", stop);
    if (std::string path; fields.Read("widget", path)) {
        const std::size_t slash = path.find('/');
        if (slash == std::string::npos || !stop.empty()) {
            fields.Fail("takes either a stop or a widget, the latter as Window/path");
        }
        window = path.substr(0, slash);
        widget = path.substr(slash + 1);
    }
}

std::optional<Rect> GuideTarget::Locate() const {
    return stop.empty() ? LocateWidget(window, widget) : LocateStop(stop);
}

}  // namespace bellhop
