/*
 * Shows a smile on a guest's bubble and, when it is earned, lets it fly off to the level's target
 * display. The node loads asynchronously, so Show, Hide and Play record a wish that OnLoaded
 * carries out once the node arrives. Play hands the node to LetSmileFly and forgets it, so a later
 * Hide cannot cut the flight short.
 */
#include "level/guest/PatienceSmile.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/resources/ResMgr.h"
#include "level/fight/FightLogic.h"

namespace bellhop {
namespace {

constexpr const char* kSmilePath = "Assets/Prefabs/Scenes/Common/Smile.prefab";
constexpr float kSmileScale = 1.2F;
constexpr Vec2 kSmileRise{0, 0.5F};
constexpr float kSmileRiseSeconds = 0.5F;

/// From here on the smile is on its own, and plays out whatever becomes of its guest.
void LetSmileFly(Node& smile) {
    SoundMgr::Instance().PlaySound(Sound::Smile);
    smile.SetParent(Scene::Get().Root(), true);
    smile.SetScale(kSmileScale);
    smile.placement.rotation = 0;
    const Vec2 top = smile.Position() + kSmileRise;
    Tweens::Move(smile, top, kSmileRiseSeconds).SetEase(Ease::Linear);
    const auto onEnd = [&smile, top] {
        // Tweens go first, because a recycled node may be handed out again while a leftover move
        // still acts on it.
        Tweens::KillAllOn(smile);
        ResMgr::Instance().RecycleObj(&smile);
        FightLogic::Instance().MoveTarget(top, TargetTpye::Smile);
    };
    SpineAniHandle* ani = smile.Require<SpineAniHandle>();
    ani->PlayAniByName("appear");
    ani->AddAniByName("end", false, {&smile, onEnd});
}

}  // namespace

void PatienceSmile::Show(Node& anchor) {
    wish_ = Wish::Shown;
    if (!smile_) {
        ResMgr::Instance().InstantiateAsync(kSmilePath, {this, &PatienceSmile::OnLoaded}, &anchor);
    }
}

void PatienceSmile::OnLoaded(Node* obj) {
    // Drops a failed load, a surplus one after Show was called twice, and one hidden meanwhile.
    if (!obj || smile_ || wish_ == Wish::Hidden) {
        ResMgr::Instance().RecycleObj(obj);
        return;
    }
    smile_ = obj;
    obj->SetScale(kSmileScale);
    obj->SetLocalPosition({});
    obj->Require<SpineAniHandle>()->PlayAniByName("idle", true);
    if (wish_ == Wish::Played) {
        Play();
    }
}

void PatienceSmile::Hide() {
    wish_ = Wish::Hidden;
    ResMgr::Instance().RecycleObj(std::exchange(smile_, nullptr));
}

void PatienceSmile::Play() {
    if (Node* smile = std::exchange(smile_, nullptr)) {
        wish_ = Wish::Hidden;
        LetSmileFly(*smile);
    } else if (wish_ == Wish::Shown) {
        // Only a pending show can turn into a flight; Play after Hide does nothing.
        wish_ = Wish::Played;
    }
}

}  // namespace bellhop
