/*
 * Borrows an effect from the pool asynchronously; wanted_ holds the latest request, by which
 * OnLoaded judges whether an arriving instance is still needed.
 */
#include "level/installation/PooledEffect.h"

#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/ResMgr.h"

namespace bellhop {

void PooledEffect::Show(std::string_view address, Node& parent, Callback<SpineAniHandle&> play) {
    if (std::exchange(wanted_, true)) {
        return;
    }
    play_ = std::move(play);
    ResMgr::Instance().InstantiateAsync(std::string(address), {this, &PooledEffect::OnLoaded}, &parent);
}

void PooledEffect::Hide() {
    wanted_ = false;
    ResMgr::Instance().RecycleObj(std::exchange(instance_, nullptr));
}

void PooledEffect::OnLoaded(Node* instance) {
    // Show, Hide and Show again before anything has loaded leave two loads running: the first to
    // arrive fills instance_, and the second is sent back here.
    if (!instance || !wanted_ || instance_) {
        ResMgr::Instance().RecycleObj(instance);
        return;
    }
    // Stored before play_ runs, because play_ may call Hide at once, as Lodging's star does, and
    // Hide has to find the instance.
    instance_ = instance;
    if (auto* skeleton = instance->Get<SpineAniHandle>()) {
        play_(*skeleton);
    }
}

}  // namespace bellhop
