/*
 * Finds where a guide step's target currently lies on the canvas. Locate looks the target up anew
 * on each call, by way of the level's stops and guests or of a window's node tree, and stores
 * nothing, so a caller that wants to follow a moving target has to ask again. An empty result
 * means that there is nothing to point at for now, not that the data is wrong.
 */
#include "hub/guide/GuideTarget.h"

#include <algorithm>

#include "engine/data/Element.h"
#include "hub/scene/SceneControl.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/Lodging.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Whether a pop-up is shown in front of that window, or without one in front of the hotel.
bool IsCovered(const WindowBase* window) {
    // Pop-ups that are still loading do not count. Over the hotel or a main window any loaded
    // pop-up covers; over another window only one with a higher sibling index does, which also
    // keeps a pop-up from covering itself.
    return std::ranges::any_of(WindowMgr::Instance().ShownWindows(), [window](const WindowBase* other) {
        return other->winType == WinType::Pop && other->IsLoaded() &&
               (!window || window->winType == WinType::Main ||
                other->Transform().SiblingIndex() > window->Transform().SiblingIndex());
    });
}

const AttachControl* StopNamed(std::string_view name) {
    const auto& stops = LevelMgr::Instance().sceneCtl->attachCtls;
    const auto stop = std::ranges::find_if(stops, [name](const auto& other) { return other->name == name; });
    return stop == stops.end() ? nullptr : stop->get();
}

const AttachControl* StopThatWaitsFor(int need) {
    // Guests come before lodgings, and the first match ends the search, so a need that several
    // guests share points at one stop only.
    for (const auto& guest : EntityMgr::Instance().Guests()) {
        // A guest who checks out still remembers the last thing that it asked for.
        if (guest->HasNeed() && guest->curNeedId == need && guest->GetCurOrderType() != OrderType::CheckOut) {
            return guest->targetAttach;
        }
    }
    // Reached when no guest asks for the need: looks for a lodging whose half-shown drop is that
    // item.
    for (const auto& stop : LevelMgr::Instance().sceneCtl->attachCtls) {
        const Lodging* lodging = stop->InstallationAs<Lodging>();
        if (lodging && lodging->HasHalfShowDrop() && lodging->GetDropId() == need) {
            return stop.get();
        }
    }
    return nullptr;
}

std::optional<Rect> LocateStop(const GuideTarget& target) {
    // Both lookups below read the level's sceneCtl, so they run only while a fight is on.
    if (!FightLogic::Instance().Fighting() || IsCovered(nullptr)) {
        return std::nullopt;
    }
    // A need takes precedence over a stop's name if both are set.
    const AttachControl* stop = target.need != 0 ? StopThatWaitsFor(target.need) : StopNamed(target.stop);
    if (!stop) {
        return std::nullopt;
    }
    return Rect{WindowMgr::WorldToUIPoints(stop->tapRect.min), WindowMgr::WorldToUIPoints(stop->tapRect.max)};
}

std::optional<Rect> LocateWidget(std::string_view winName, std::string_view path) {
    const WindowBase* window = WindowMgr::Instance().GetWindow(winName);
    // IsCovered reads the window's type and transform, so it comes after the null check.
    if (!window || !window->IsShow() || !window->IsLoaded() || IsCovered(window)) {
        return std::nullopt;
    }
    const Node* widget = GuideTarget::FindBelow(window->Transform(), path, /*activeOnly=*/true);
    return widget ? std::optional(widget->WorldRect()) : std::nullopt;
}

}  // namespace

Node* GuideTarget::FindBelow(Node& root, std::string_view path, bool activeOnly) {
    // Searches depth first. With "list/buy", a child named "list" at any depth uses up the first
    // segment, and "buy" may then lie at any depth below it.
    const std::size_t slash = path.find('/');
    for (Node* child : root.Children()) {
        if (activeOnly && !child->Active()) {
            continue;
        }
        const bool matches = child->name == path.substr(0, slash);
        if (matches && slash == path.npos) {
            return child;
        }
        // Below a match only the rest of the path is sought. That loses nothing: where the rest is
        // not found, the full path cannot be found either.
        if (Node* found = FindBelow(*child, matches ? path.substr(slash + 1) : path, activeOnly)) {
            return found;
        }
    }
    return nullptr;
}

void GuideTarget::Read(const Element& fields) {
    fields.Read("stop", stop);
    fields.Read("need", need);
    if (std::string path; fields.Read("widget", path)) {
        const std::size_t slash = path.find('/');
        // InScene is meaningful only once stop and need have been read. "Shop/list/buy" splits at
        // the first slash into the window "Shop" and the widget path "list/buy".
        if (slash == std::string::npos || InScene()) {
            fields.Fail("takes a stop, a need or a widget, the latter as Window/path");
        }
        window = path.substr(0, slash);
        widget = path.substr(slash + 1);
    }
}

std::optional<Rect> GuideTarget::Locate() const {
    return InScene() ? LocateStop(*this) : LocateWidget(window, widget);
}

}  // namespace bellhop
