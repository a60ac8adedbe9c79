#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/prefab/Blueprint.h"

namespace bellhop {

/// Turns a blueprint into nodes. The tree is built apart from the scene, so a faulty prefab leaves nothing behind.
class NodeBuilder {
public:
    /// Builds the nodes and has the components read their fields. Throws ContentError.
    explicit NodeBuilder(const std::shared_ptr<const Blueprint>& blueprint);

    Node& Root() { return *root_; }

    /// Puts the tree into the scene and runs its create and enable hooks. Throws ContentError.
    Node& Finish(Node& parent);

private:
    std::unique_ptr<Node> Build(const std::shared_ptr<const Blueprint>& blueprint);

    std::vector<std::pair<Component*, const Element*>> unread_;
    std::unique_ptr<Node> root_;
};

}  // namespace bellhop
