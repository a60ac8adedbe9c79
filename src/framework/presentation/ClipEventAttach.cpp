/*
 * Subscribes to the node's clip player when created and answers each event by looking its name up
 * in a map of callbacks; a name without an entry is passed over.
 */
#include "framework/presentation/ClipEventAttach.h"

#include "engine/clip/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace bellhop {

void ClipEventAttach::OnCreate() {
    node().Require<ClipPlayer>()->onEvent.Add({this, &ClipEventAttach::AttachEvent});
}

void ClipEventAttach::SetEventBack(std::string_view name, Action callback) {
    // The subscript creates an empty slot for a new name, which tests false and so is filled.
    if (Action& slot = callBackMap_[std::string(name)]; !slot) {
        slot = std::move(callback);
    }
}

void ClipEventAttach::RemoveEventBack(std::string_view name) {
    callBackMap_.erase(std::string(name));
}

void ClipEventAttach::AttachEvent(const std::string& name) {
    if (const auto found = callBackMap_.find(name); found != callBackMap_.end()) {
        found->second();
    }
}

}  // namespace bellhop
