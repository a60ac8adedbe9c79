/*
 * Tracks when a component is live, which takes being created, enabled and on an active node, and
 * runs its hooks when that changes.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bellhop {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLive();
}

Node* Component::ReadNode(const Element& fields, std::string_view attribute) const {
    std::string path;
    if (!fields.Read(attribute, path)) {
        return nullptr;
    }
    Node* found = node().Find(path);
    if (!found) {
        fields.Fail(fmt::format("has {}=\"{}\", but there is no such node", attribute, path));
    }
    return found;
}

void Component::Create() {
    if (!std::exchange(created_, true)) {
        OnCreate();
    }
}

void Component::RefreshLive() {
    const bool live = created_ && enabled_ && node_->ActiveInScene();
    // The new state is stored before the hook runs, so a hook that leads back here does not run
    // twice for one change.
    if (live == std::exchange(live_, live)) {
        return;
    }
    if (live) {
        Scene::Get().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace bellhop
