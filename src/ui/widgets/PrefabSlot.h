#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"

namespace bellhop {

class Node;

/// Holds at most one instance of a prefab, behind the other children of a node. Only the latest request counts: an
/// instance that arrives after another was asked for, or after Clear, is dropped.
class PrefabSlot : public Tracked {
public:
    /// `onReady` gets the instance when it has arrived, or at once when this prefab is in place already.
    void Show(const std::string& address, Node& parent, Callback<Node&> onReady = {});
    void Clear();

    /// Null until it has arrived.
    Node* Instance() const { return instance_; }

private:
    void OnArrived(int request, Node* obj);

    std::string address_;
    Weak<Node> instance_;
    Callback<Node&> onReady_;
    int latestRequest_ = 0;
};

}  // namespace bellhop
