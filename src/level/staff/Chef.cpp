/*
 * Runs a cook who asks for an ingredient beside his kitchen and walks off to get it himself when
 * OnAngry is called. The trip has two legs that both end in OnArrived: first to the stop that
 * curNeedId selects, then to the kitchen stop with the item in his hand, where the kitchen is
 * told. Init has to come first, since it sets the kitchen that ShowNeed and OnArrived use; the
 * patience and the hand sprite are there from OnResLoaded on.
 */
#include "level/staff/Chef.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "hub/guide/GuideCompontent.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/AniName.h"
#include "level/entity/NeedIcon.h"
#include "level/fight/FightLogic.h"
#include "level/guest/GuestPatience.h"
#include "level/installation/machine/Kitchen.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

constexpr int kChefStand = 26;
constexpr int kFirstIngredient = 14610;
constexpr int kSecondIngredient = 14611;
constexpr std::string_view kFetchingAni = "move2";
constexpr std::string_view kCarryingAni = "move3";
constexpr std::string_view kGoingHomeAni = "move4";

}  // namespace

void Chef::Init(Kitchen& kitchen) {
    kitchen_ = &kitchen;
    curPosIndex = kChefStand;
    speed = HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Guest);
    LoadRes("Assets/Prefabs/Scenes/Level_14/Chef.prefab");
}

void Chef::OnResLoaded(Node& obj) {
    scale = obj.Scale().x;
    Actor::OnResLoaded(obj);
    patience_ = obj.Require<GuestPatience>("GuestPatience");
    patience_->Init(*this);
    handitem_ = obj.Require<SpriteRenderer>("Spine/itemFollower/item");
    if (FightLogic::Instance().Fighting()) {
        ShowNeed();
    }
    PlayAni(AniName::idle, {}, true);
}

void Chef::ShowNeed() {
    // Repeated calls cannot replace a need that is already up, and a call before the prefab has
    // loaded is dropped.
    if (!patience_ || HasNeed() || IsWalking()) {
        return;
    }
    PlayAni(AniName::idle, {}, true);
    // The number is drawn before the guide is asked, so a running guide forces the first
    // ingredient without changing how many draws the level's random sequence makes.
    const bool second = Random::Level().Range(0, 2) == 1 && !GuideCompontent::Instance().Guideing();
    curNeedId = second ? kSecondIngredient : kFirstIngredient;
    patience_->Show(kitchen_->GetWaitTime(), true, curNeedId, 1);
}

bool Chef::HasNeed() const {
    return patience_ && patience_->Showed();
}

void Chef::HideNeed() {
    if (patience_) {
        patience_->Hide(true);
    }
}

void Chef::OnAngry() {
    WalkTo(LevelMgr::Instance().GetAttachControlByOutId(curNeedId), kFetchingAni);
}

void Chef::WalkTo(AttachControl* stop, std::string_view aniName) {
    targetAttach_ = stop;
    PlayAni(aniName, {}, true);
    // Without a stop he heads for his own stand, and OnArrived then takes its final branch because
    // targetAttach_ is null.
    Move(stop ? stop->GetPosIndex(actorType) : kChefStand, false, {}, false);
}

void Chef::OnArrived() {
    behaviorStatus = BehaviorStatus::Idle;
    if (targetAttach_ && targetAttach_->attachType == OrderType::SideDish) {
        SetHandItem(true);
        WalkTo(LevelMgr::Instance().GetAttachControl(OrderType::Kitchen), kCarryingAni);
        return;
    }
    PlayAni(AniName::idle, {}, true);
    SetHandItem(false);
    kitchen_->OnChefArrived();
}

void Chef::SetHandItem(bool show) {
    handitem_->SetEnabled(show);
    if (show) {
        SetNeedIcon(*handitem_, curNeedId, OrderType::Other);
    }
}

void Chef::PauseTime() {
    if (patience_) {
        patience_->Pause();
    }
}

void Chef::ResumeTime() {
    if (patience_) {
        patience_->Resume();
    }
}

void Chef::ResetData() {
    // Until the prefab has loaded there is no hand sprite, which SetHandItem needs.
    if (!gameObject) {
        return;
    }
    OnResume();
    ResumeTime();
    SetHandItem(false);
    StopMove();
    HideNeed();
    if (IsWalking() && !FightLogic::Instance().Fighting()) {
        WalkTo(LevelMgr::Instance().GetAttachControl(OrderType::Kitchen), kGoingHomeAni);
        return;
    }
    PlayAni(AniName::idle, {}, true);
    behaviorStatus = BehaviorStatus::Idle;
    PlaceOn(kChefStand);
}

}  // namespace bellhop
