#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/core/Weak.h"
#include "engine/scene/Node.h"

namespace bellhop {

/// The one tree of nodes that lasts for the whole run, and the calling of its components' hooks.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    Node& Root() { return root_; }
    Node* FindWithTag(std::string_view tag);

    /// Runs the action at the start of the next frame.
    void NextFrame(Action action);

    /// Ends the object's life now and deletes it at the end of the frame, when none of its methods can be running.
    void DeleteLater(std::unique_ptr<Tracked> object);

    /// Destroys every node at once, with its hooks.
    void Clear();

    // The phases of a frame, in order.
    void BeginFrame();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void EndFrame();

private:
    friend class Component;
    friend class Node;

    using ComponentList = std::vector<Weak<Component>>;

    void Enlist(Component& component);
    void Doom(Node& node);
    void StartComponents();
    void Tick(ComponentList& list, Component::Tick tick, void (Component::*hook)());

    Node root_{""};
    ComponentList starting_;
    ComponentList updating_;
    ComponentList fixedUpdating_;
    ComponentList lateUpdating_;
    std::vector<Action> nextFrame_;
    std::vector<Weak<Node>> doomed_;
    std::vector<std::unique_ptr<Tracked>> discarded_;
};

}  // namespace bellhop
