/*
 * Shows a looping light effect for a limited time and keeps its node for the next use. Show starts
 * the hide timer and either replays the node or loads it, and OnLoaded finishes the job. The
 * running timer also serves as the sign that the lights are still wanted, so Hide and Release
 * cancel a pending load simply by resetting it.
 */
#include "level/fight/DiscoEffect.h"

#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kDiscoPrefab = "Assets/Prefabs/Scenes/Common/Disco.prefab";
// Counted from Show and not from the end of loading: a load of 1 second leaves 1.5 seconds of
// light, and one of 3 seconds shows nothing.
constexpr float kDiscoSeconds = 2.5F;

}  // namespace

void DiscoEffect::Show() {
    // Showing again restarts the full time, and the earlier timer must not hide the lights early.
    hideTimer_.Reset();
    hideTimer_ = TimerMgr::Instance().AddTimer(kDiscoSeconds, {this, &DiscoEffect::Hide}, /*byScale=*/false);
    if (node_) {
        Play();
    } else {
        ResMgr::Instance().InstantiateAsync(std::string(kDiscoPrefab), {this, &DiscoEffect::OnLoaded});
    }
}

void DiscoEffect::Hide() {
    hideTimer_.Reset();
    if (node_) {
        node_->SetActive(false);
    }
}

void DiscoEffect::Release() {
    hideTimer_.Reset();
    if (node_) {
        ResMgr::Instance().RecycleObj(std::exchange(node_, nullptr));
    }
}

void DiscoEffect::OnLoaded(Node* instance) {
    if (!instance) {
        return;
    }
    // A second use may have asked again while the first was loading, or the level may have ended meanwhile.
    if (node_ || !hideTimer_.Active()) {
        ResMgr::Instance().RecycleObj(instance);
        return;
    }
    node_ = instance;
    Play();
}

// Needs node_ to be set; both callers make sure of it.
void DiscoEffect::Play() {
    node_->SetActive(true);
    if (auto* animation = node_->Get<SpineAniHandle>()) {
        animation->PlayAniByName("work_1", /*loop=*/true);
    }
}

}  // namespace bellhop
