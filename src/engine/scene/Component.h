#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Tracked.h"

namespace bellhop {

class Element;
class Node;

/// Behaviour attached to a node.
///
/// When a prefab is instantiated, `Read` runs on every component once the whole tree exists, then `OnCreate` (children
/// before their parent, active or not), then `OnEnable`. `Start` runs before the component's first frame; the update
/// hooks run while it is enabled and its node is active.
class Component : public Tracked {
public:
    /// The node that owns this component; not available in the constructor.
    Node& node() const { return *node_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, and on a node that is active in the scene.
    bool Live() const { return live_; }

    /// Takes the component's fields from its element in a prefab. Throws ContentError.
    virtual void Read(const Element& /*fields*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The node whose path, from this one, is in the attribute; null without the attribute. Throws ContentError.
    Node* ReadNode(const Element& fields, std::string_view attribute) const;

private:
    friend class Node;
    friend class Scene;

    enum Tick : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

    // Override these freely. The base versions take the component off the scene's list for that hook, so that the many
    // components without one cost nothing; being private, they cannot be called by an override by mistake.
    virtual void Update() { ignoredTicks_ |= kUpdate; }
    virtual void FixedUpdate() { ignoredTicks_ |= kFixedUpdate; }
    virtual void LateUpdate() { ignoredTicks_ |= kLateUpdate; }

    void Create();
    void RefreshLive();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    std::uint8_t ignoredTicks_ = 0;
    std::uint8_t listedTicks_ = 0;
};

}  // namespace bellhop
