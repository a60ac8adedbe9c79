/*
 * Loads an effect onto a body asynchronously and keeps at most one instance, with wanted_ telling
 * a finished load whether the effect is still wished for.
 */
#include "level/staff/SpeedEffect.h"

#include <utility>

#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/ResMgr.h"

namespace bellhop {
namespace {

constexpr const char* kSpeedEffectPath = "Assets/Prefabs/Effects/Scence/QuickSpeedEffect.prefab";

}  // namespace

void SpeedEffect::Show(Node& body) {
    wanted_ = true;
    if (!quickSpeedEffect_) {
        ResMgr::Instance().InstantiateAsync(kSpeedEffectPath, {this, &SpeedEffect::OnLoaded}, &body);
    }
}

void SpeedEffect::OnLoaded(Node* obj) {
    // Hide may have been called during the load, or two calls of Show may each have started one;
    // the surplus instance is released here.
    if (!obj || !wanted_ || quickSpeedEffect_) {
        ResMgr::Instance().UnLoadInstance(obj);
        return;
    }
    quickSpeedEffect_ = obj;
    obj->Require<SpineAniHandle>("front")->PlayAniByName("sd", true);
    moveTrail_ = obj->Require<SpineAniHandle>("back");
    // SetMoving has no effect before the load ends, so the trail starts as standing until the next
    // call.
    SetMoving(false);
}

void SpeedEffect::Hide() {
    wanted_ = false;
    moveTrail_ = nullptr;
    ResMgr::Instance().UnLoadInstance(std::exchange(quickSpeedEffect_, nullptr));
}

void SpeedEffect::SetMoving(bool moving) {
    if (moveTrail_) {
        moveTrail_->PlayAniByName(moving ? "sd-move" : "sd-move0", true);
    }
}

}  // namespace bellhop
