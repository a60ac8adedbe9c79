#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Tracked.h"
#include "engine/math/Affine.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace bellhop {

class Graphic;
struct Blueprint;

/// Where a node lies in its parent. The anchors are fractions of the parent's rectangle; the node's size is the span
/// between them plus `sizeDelta`. World nodes have no size, so for them `anchoredPosition` is the local position.
struct Placement {
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
};

/// A named object of the scene tree. It owns its children and its components.
class Node final : public Tracked {
public:
    explicit Node(std::string nodeName);
    ~Node() override;

    // The tree

    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so that the tree may change during a loop over it.
    std::vector<Node*> Children() const;
    Node& AddChild(std::string childName);
    /// Moves this node to the end of `parent`'s children.
    void SetParent(Node& parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index out of range means the nearer end.
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsWithin(const Node& ancestor) const;
    /// The names from the scene's root down to here, joined by "/".
    std::string Path() const;

    /// The node at a path such as "content/btnClose" or "../icon"; the empty path and "." are this node.
    Node* Find(std::string_view path);
    /// The same for a node that must be there. Throws ContentError.
    Node& At(std::string_view path);

    /// Builds this part of its prefab again under `parent`, placed and active as this node is now.
    Node& Clone(Node& parent) const;

    /// Disables and deletes the node at the end of the frame.
    void Destroy();
    /// This node or one above it waits for the end of the frame to be deleted.
    bool Doomed() const;

    // Being active

    bool Active() const { return active_; }
    bool ActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    // Components

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    /// The components that draw, in order.
    std::span<Graphic* const> Graphics() const { return graphics_; }

    template <class T, class... Params>
    T& Add(Params&&... params) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Params>(params)...)));
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The component on the node at `path`; null when either is missing.
    template <class T>
    T* Get(std::string_view path) {
        const Node* found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }

    /// The component on the node at `path`, which must be there; never null. Throws ContentError.
    template <class T>
    T* Require(std::string_view path = {}) {
        Node& found = At(path);
        T* component = found.Get<T>();
        if (!component) {
            found.FailMissing(typeid(T));
        }
        return component;
    }

    /// The nearest component of that type on this node or above it, or null.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent_ ? component : parent_->GetInParents<T>();
    }

    /// Every component of that type on this node and below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllBelow() {
        std::vector<T*> found;
        for (const Node* node : Subtree()) {
            for (const auto& component : node->components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }

    /// This node and all below it, in tree order.
    std::vector<Node*> Subtree();

    // Geometry

    /// The pivot's position relative to the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + placement.anchoredPosition; }
    void SetLocalPosition(Vec2 position) { placement.anchoredPosition = position - AnchorPoint(); }
    /// The position in world units, or under a canvas in canvas pixels from its centre.
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return placement.scale; }
    void SetScale(Vec2 scale) { placement.scale = scale; }
    void SetScale(float scale) { placement.scale = {scale, scale}; }
    Vec2 Size() const;
    /// Sets the size and keeps the anchors.
    void SetSize(Vec2 size) { placement.sizeDelta += size - Size(); }
    /// The node's rectangle around its pivot.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }
    Affine LocalTransform() const { return Affine::Compose(LocalPosition(), placement.rotation, placement.scale); }
    Affine WorldTransform() const;
    /// A world point in this node's own coordinates.
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

    std::string name;
    std::string tag;
    Placement placement;
    /// Multiplies the opacity of everything drawn here and below.
    float opacity = 1;
    /// While false, touches still stop at this node and those below it, but no handler hears of them.
    bool interactable = true;

private:
    friend class NodeBuilder;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    Component& AttachDormant(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void CreateComponents();
    void DestroyComponents();
    void RefreshActive();
    void MarkActive();
    void NotifyComponents();
    Vec2 AnchorPoint() const;
    std::string Describe() const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    std::shared_ptr<const Blueprint> blueprint_;
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
};

}  // namespace bellhop
