/*
 * Keeps the scene tree and the state that follows from a node's place in it. Ownership runs down
 * through `children_` while `parent_` points back up; moves go through Detach and Adopt, which
 * keep both in step. Activity is stored, so a change marks the branch and then tells its
 * components. Position, size and path are worked out from the ancestors on request and need no
 * refreshing when a parent moves.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/data/ContentError.h"
#include "engine/prefab/Blueprint.h"
#include "engine/prefab/NodeBuilder.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"

namespace bellhop {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        children.push_back(child.get());
    }
    return children;
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> nodes;
    for (std::vector<Node*> pending{this}; !pending.empty();) {
        Node* next = nodes.emplace_back(pending.back());
        pending.pop_back();
        // The stack gives back the last push first, so pushing in reverse keeps siblings in order:
        // a root with "left" (holding "leaf") and "right" yields root, left, leaf, right.
        for (auto child = next->children_.rbegin(); child != next->children_.rend(); ++child) {
            pending.push_back(child->get());
        }
    }
    return nodes;
}

Node& Node::AddChild(std::string childName) {
    Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
    child.RefreshActive();
    return child;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    if (parent.IsWithin(*this)) {
        throw std::logic_error("a node cannot be moved below itself: " + Path());
    }
    // Read while the old ancestors still apply, since the world position is derived from them.
    const Vec2 position = Position();
    parent.Adopt(Detach());
    if (keepWorldPosition) {
        SetPosition(position);
    }
    RefreshActive();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent_->children_.begin() + SiblingIndex();
    // Needs a parent. Ownership leaves the slot first, so the erase removes an empty pointer and
    // not the node. A caller that drops the result deletes the node.
    std::unique_ptr<Node> self = std::move(*slot);
    std::exchange(parent_, nullptr)->children_.erase(slot);
    return self;
}

int Node::SiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *parent_;
    parent.Adopt(Detach());
    auto& siblings = parent.children_;
    // The node now stands last, and the rotation brings it to its index while the rest shift: with
    // a, b, c, d, sending a to 1 goes through b, c, d, a to b, a, c, d.
    std::rotate(siblings.begin() + std::clamp(index, 0, parent.ChildCount() - 1), siblings.end() - 1, siblings.end());
}

void Node::BringToFront() {
    SetSiblingIndex(parent_->ChildCount());
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Node::Path() const {
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name;
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::string_view first = path.substr(0, path.find('/'));
    // Without a slash the start is capped at the path's end: for ".." it is 2 instead of 3, and
    // the rest is empty.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == ".") {
        return Find(rest);
    }
    if (first == "..") {
        return parent_ ? parent_->Find(rest) : nullptr;
    }
    for (const auto& child : children_) {
        // An instance is named after its address, which may itself hold slashes.
        const std::size_t length = child->name.size();
        if (path.starts_with(child->name) && (path.size() == length || path[length] == '/')) {
            // A dead end below one child does not end the search, so a later sibling of the same
            // name still gets its turn.
            if (Node* found = child->Find(path.substr(std::min(length + 1, path.size())))) {
                return found;
            }
        }
    }
    return nullptr;
}

Node& Node::At(std::string_view path) {
    Node* found = Find(path);
    if (!found) {
        throw ContentError(fmt::format("{} has no \"{}\"", Describe(), path));
    }
    return *found;
}

std::string Node::Describe() const {
    const std::string where = blueprint_ ? blueprint_->source.ToString() + ": " : "";
    return fmt::format("{}node \"{}\"", where, Path());
}

void Node::FailMissing(const std::type_info& type) const {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    throw ContentError(fmt::format("{} has no {}", Describe(), readable ? readable.get() : type.name()));
}

Node& Node::Clone(Node& parent) const {
    if (!blueprint_) {
        throw std::logic_error("only a node that came from a prefab can be cloned: " + Path());
    }
    NodeBuilder builder(blueprint_);
    // Of this node's present state, only the name, placement and active flag carry over to the
    // copy.
    builder.Root().name = name;
    builder.Root().placement = placement;
    builder.Root().active_ = active_;
    return builder.Finish(parent);
}

void Node::Destroy() {
    // The flag makes a second call do nothing, so the scene lists the node once.
    if (!std::exchange(doomed_, true)) {
        Scene::Get().Doom(*this);
    }
}

bool Node::Doomed() const {
    return doomed_ || (parent_ && parent_->Doomed());
}

Component& Node::AttachDormant(std::unique_ptr<Component> component) {
    component->node_ = this;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        graphics_.push_back(graphic);
    }
    return *components_.emplace_back(std::move(component));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = AttachDormant(std::move(component));
    attached.Create();
    attached.RefreshLive();
    return attached;
}

// Hooks may add components and change the tree, so the walks below go by index and over copies of the child lists.

void Node::CreateComponents() {
    for (Node* child : Children()) {
        child->CreateComponents();
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->Create();
    }
}

void Node::DestroyComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Clearing the flag before the hook keeps a repeated walk from calling OnDestroy again,
        // and passes over components that were not created.
        if (std::exchange(components_[i]->created_, false)) {
            components_[i]->OnDestroy();
        }
    }
    for (Node* child : Children()) {
        child->DestroyComponents();
    }
}

void Node::SetActive(bool active) {
    if (active != std::exchange(active_, active)) {
        RefreshActive();
    }
}

void Node::RefreshActive() {
    if (activeInScene_ != (active_ && parent_ && parent_->activeInScene_)) {
        // The branch is marked in full before its components are told, so a hook that looks at
        // other nodes there finds their flags up to date.
        MarkActive();
        NotifyComponents();
    }
}

void Node::MarkActive() {
    activeInScene_ = active_ && parent_ && parent_->activeInScene_;
    for (const auto& child : children_) {
        // A child switched off by itself stays inactive whichever way its parent goes, so its
        // branch needs no marking.
        if (child->active_) {
            child->MarkActive();
        }
    }
}

void Node::NotifyComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->RefreshLive();
    }
    for (Node* child : Children()) {
        child->NotifyComponents();
    }
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) {
        return {};
    }
    const Placement& p = placement;
    // The point lies between the anchors at the pivot's fraction: anchors 0 and 1 with pivot 0.25
    // give a quarter of the way across the parent's rectangle.
    return parent_->LocalRect().At(p.anchorMin + (p.anchorMax - p.anchorMin) * p.pivot);
}

Vec2 Node::Size() const {
    if (!parent_ || placement.anchorMin == placement.anchorMax) {
        return placement.sizeDelta;
    }
    // A parent 200 wide with anchors 0.25 and 0.75 and a `sizeDelta` of 10 gives 200 * 0.5 + 10 =
    // 110.
    return parent_->Size() * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -(size * placement.pivot);
    return {corner, corner + size};
}

Affine Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

}  // namespace bellhop
