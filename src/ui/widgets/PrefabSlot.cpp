/*
 * Holds at most one instance, loaded asynchronously. Clear raises latestRequest_, so an object
 * that arrives for an older request is destroyed instead of shown.
 */
#include "ui/widgets/PrefabSlot.h"

#include <utility>

#include "engine/scene/Node.h"
#include "framework/resources/ResMgr.h"

namespace bellhop {

void PrefabSlot::Show(const std::string& address, Node& parent, Callback<Node&> onReady) {
    // Stored before the address is compared, so repeating a Show that is still loading starts no
    // second load but replaces the callback.
    onReady_ = std::move(onReady);
    if (address != address_) {
        Clear();
        address_ = address;
        const auto onArrived = [this, request = latestRequest_](Node* obj) { OnArrived(request, obj); };
        ResMgr::Instance().InstantiateAsync(address, {this, onArrived}, &parent);
    } else if (instance_) {
        onReady_(*instance_);
    }
}

void PrefabSlot::Clear() {
    ++latestRequest_;
    address_.clear();
    if (Node* obj = std::exchange(instance_, nullptr)) {
        obj->Destroy();
    }
}

void PrefabSlot::OnArrived(int request, Node* obj) {
    if (!obj) {
        return;
    }
    if (request != latestRequest_) {
        obj->Destroy();
        return;
    }
    instance_ = obj;
    obj->SetSiblingIndex(0);
    onReady_(*obj);
}

}  // namespace bellhop
