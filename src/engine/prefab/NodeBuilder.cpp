/*
 * Builds a tree of nodes from a blueprint in two stages. The constructor makes the nodes with
 * dormant components, then lets these read their fields. Finish hands the tree to its parent and
 * wakes it, which empties root_, so it can be called only once.
 */
#include "engine/prefab/NodeBuilder.h"

#include <fmt/format.h>

#include "engine/data/ContentError.h"
#include "engine/prefab/ComponentTypes.h"

namespace bellhop {

// Build also fills unread_, which must therefore be declared before root_. Reading waits for the
// whole tree because a field may name another node by its path.
NodeBuilder::NodeBuilder(const std::shared_ptr<const Blueprint>& blueprint) : root_(Build(blueprint)) {
    for (const auto& [component, fields] : unread_) {
        try {
            component->SetEnabled(fields->Get("enabled", true));
            component->Read(*fields);
            fields->RejectUnread();
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{} (node \"{}\")", error.what(), component->node().Path()));
        }
    }
}

std::unique_ptr<Node> NodeBuilder::Build(const std::shared_ptr<const Blueprint>& blueprint) {
    auto node = std::make_unique<Node>(blueprint->name);
    node->blueprint_ = blueprint;
    node->tag = blueprint->tag;
    node->placement = blueprint->placement;
    node->opacity = blueprint->opacity;
    node->active_ = blueprint->active;
    for (const Element& fields : blueprint->components) {
        std::unique_ptr<Component> component = ComponentTypes::Get().Create(fields.tag);
        if (!component) {
            fields.Fail(fmt::format("is not a known component (node \"{}\")", blueprint->name));
        }
        unread_.emplace_back(&node->AttachDormant(std::move(component)), &fields);
    }
    for (const Blueprint& child : blueprint->children) {
        // The child shares the ownership of the whole prefab, so that it can be cloned by itself.
        node->Adopt(Build({blueprint, &child}));
    }
    return node;
}

Node& NodeBuilder::Finish(Node& parent) {
    Node& root = parent.Adopt(std::move(root_));
    try {
        root.CreateComponents();
        root.MarkActive();
        root.NotifyComponents();
    } catch (const ContentError&) {
        // The tree already belongs to the parent here, so it has to be switched off and destroyed
        // explicitly.
        root.SetActive(false);
        root.Destroy();
        throw;
    }
    return root;
}

}  // namespace bellhop
