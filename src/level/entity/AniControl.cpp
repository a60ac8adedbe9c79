/*
 * Passes animation requests on to a skeleton handle that is held weakly, so the methods test the
 * handle at the time of the call. One Init finds the handle on the actor's scene object, the other
 * takes it directly, and a null handle turns the later calls into no-ops. PlayAni and AddAni also
 * drop a request with an empty name, and its callback with it.
 */
#include "level/entity/AniControl.h"

#include <utility>

#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "level/entity/Actor.h"

namespace bellhop {

void AniControl::Init(Actor& actor) {
    ActorControl::Init(actor);
    Init(actor.gameObject->Get<SpineAniHandle>());
}

void AniControl::Init(SpineAniHandle* aniHandle) {
    aniHandle_ = aniHandle;
}

AniControl::operator bool() const {
    return aniHandle_ != nullptr;
}

void AniControl::PlayAni(const std::string& name, Action done, bool loop, int layer) {
    if (aniHandle_ && !name.empty()) {
        aniHandle_->PlayAniByName(name, loop, std::move(done), layer);
    }
}

void AniControl::AddAni(const std::string& name, Action done, bool loop, int layer, float mixdur) {
    if (aniHandle_ && !name.empty()) {
        aniHandle_->AddAniByName(name, loop, std::move(done), layer, mixdur);
    }
}

void AniControl::PauseAni() {
    if (aniHandle_) {
        aniHandle_->PauseAni();
    }
}

void AniControl::ResumeAni() {
    if (aniHandle_) {
        aniHandle_->ResumeAni();
    }
}

void AniControl::StopAllAni() {
    if (aniHandle_) {
        aniHandle_->StopAll();
    }
}

void AniControl::SetAniNull(int layer) {
    if (aniHandle_) {
        aniHandle_->SetNull(layer);
    }
}

void AniControl::SetSkin(const std::string& skin, bool reload) {
    if (aniHandle_) {
        aniHandle_->SetSkin(skin, reload);
    }
}

void AniControl::ReLoadSpine(const std::string& path, Action loadBack) {
    if (aniHandle_) {
        aniHandle_->ReloadSpine(path, std::move(loadBack));
    }
}

// Stopping comes first, so that lifting the pause does not let the old animation run on. Without
// the ResumeAni a skeleton recycled during a pause would still be paused at its next use.
void AniControl::Recycle() {
    StopAllAni();
    ResumeAni();
}

}  // namespace bellhop
