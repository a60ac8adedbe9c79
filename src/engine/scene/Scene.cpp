/*
 * Drives component hooks and deferred deletion through the phases of a frame. Components are
 * enlisted into weak lists, started once, and then ticked from those lists until they stop being
 * live or ignore the tick. Doomed nodes and discarded objects wait for EndFrame, so hooks earlier
 * in the frame can still be running on them.
 */
#include "engine/scene/Scene.h"

#include "engine/data/ContentError.h"

namespace bellhop {

Scene::Scene() {
    // RefreshActive would work out false for a node without a parent, so the root is switched on
    // directly; otherwise nothing below it could become active.
    root_.activeInScene_ = true;
}

Scene::~Scene() = default;

Node* Scene::FindWithTag(std::string_view tag) {
    for (Node* node : root_.Subtree()) {
        if (node->tag == tag) {
            return node;
        }
    }
    return nullptr;
}

void Scene::NextFrame(Action action) {
    nextFrame_.push_back(std::move(action));
}

void Scene::DeleteLater(std::unique_ptr<Tracked> object) {
    if (object) {
        object->EndLife();
        discarded_.push_back(std::move(object));
    }
}

void Scene::Clear() {
    for (Node* child : root_.Children()) {
        child->Destroy();
    }
    EndFrame();
    nextFrame_.clear();
}

void Scene::Enlist(Component& component) {
    if (!component.started_) {
        starting_.emplace_back(&component);
    }
    const auto enlist = [&component](ComponentList& list, Component::Tick tick) {
        // The listed bit keeps a component from entering the same list twice when it is enlisted
        // again.
        if (((component.ignoredTicks_ | component.listedTicks_) & tick) == 0) {
            component.listedTicks_ |= tick;
            list.emplace_back(&component);
        }
    };
    enlist(updating_, Component::kUpdate);
    enlist(fixedUpdating_, Component::kFixedUpdate);
    enlist(lateUpdating_, Component::kLateUpdate);
}

void Scene::Doom(Node& node) {
    doomed_.emplace_back(&node);
}

void Scene::StartComponents() {
    // Start may enlist further components; going by index reaches those too, before the list is
    // cleared.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i];
        if (component && component->live_ && !std::exchange(component->started_, true)) {
            ReportingContentErrors([component] { component->Start(); });
        }
    }
    starting_.clear();
}

void Scene::Tick(ComponentList& list, Component::Tick tick, void (Component::*hook)()) {
    StartComponents();
    // A component that becomes live during the pass has its first turn in the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]; component && component->live_ && component->started_) {
            (component->*hook)();
        }
    }
    std::erase_if(list, [tick](Component* component) {
        const bool stays = component && component->live_ && (component->ignoredTicks_ & tick) == 0;
        if (component && !stays) {
            // Giving up the bit along with the place lets Enlist add the component again later.
            component->listedTicks_ &= ~tick;
        }
        return !stays;
    });
}

void Scene::BeginFrame() {
    // The list is emptied before the actions run, so one that calls NextFrame waits for the
    // following frame.
    for (const Action& action : std::exchange(nextFrame_, {})) {
        ReportingContentErrors(action);
    }
    StartComponents();
}

void Scene::FixedUpdate() {
    Tick(fixedUpdating_, Component::kFixedUpdate, &Component::FixedUpdate);
}

void Scene::Update() {
    Tick(updating_, Component::kUpdate, &Component::Update);
}

void Scene::LateUpdate() {
    Tick(lateUpdating_, Component::kLateUpdate, &Component::LateUpdate);
}

void Scene::EndFrame() {
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (Node* node = doomed_[i]) {
            node->SetActive(false);
            node->DestroyComponents();
            // The returned owner is dropped here, which deletes the node after its hooks have run.
            node->Detach();
        }
    }
    doomed_.clear();
    // A destructor may discard more.
    std::exchange(discarded_, {}).clear();
}

}  // namespace bellhop
