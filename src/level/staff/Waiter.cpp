/*
 * Gives the waiter his animations and hands over to the installation of the stop that he reaches.
 * What he carries, held in leftHanderId and rightHanderId, selects among the variants of his
 * running, idle and failing animations. OnResLoaded has to bind both hands before they can show
 * anything, and ResetData empties them again.
 */
#include "level/staff/Waiter.h"

#include "engine/scene/Node.h"
#include "hub/guide/GuideCompontent.h"
#include "level/entity/AniColumn.h"
#include "level/entity/AniName.h"
#include "level/installation/HotelInstallation.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/WaiterAniShineConf.h"
#include "level/stop/AttachControl.h"

namespace bellhop {
namespace {

/// Draws the walking waiter in front of the guests on his layer.
constexpr int kWaiterSortOrder = 30;

// Walking, idling, working and failing are not listed, because GetAniName picks those by state
// before it turns to this table.
constexpr AniColumn<WaiterAniShineConf> kWaiterColumns[] = {
    {AniName::win, &WaiterAniShineConf::win},           {AniName::lose, &WaiterAniShineConf::lose},
    {AniName::handl, &WaiterAniShineConf::handl, true}, {AniName::handr, &WaiterAniShineConf::handr, true},
    {AniName::idle2, &WaiterAniShineConf::idle2, true}, {AniName::idle3, &WaiterAniShineConf::idle3, true},
    {AniName::idle4, &WaiterAniShineConf::idle4, true},
};

}  // namespace

Waiter::Waiter() : Character(ActorType::Waiter) {
    baseSortOrder = kWaiterSortOrder;
    curSpinePath = "Assets/Rigs/People/Waiter.rig";
}

void Waiter::OnResLoaded(Node& obj) {
    Character::OnResLoaded(obj);
    // The whole body is passed along so that the hand's clock can stay unmirrored when he turns.
    HandView(Hand::Left).Bind(obj.At("Spine/followerL/itemL"), obj);
    HandView(Hand::Right).Bind(obj.At("Spine/followerR/itemR"), obj);
    HideHand();
}

void Waiter::ReLoadShineConf() {
    shineConf_ = WaiterAniShineConfMgr::Instance().GetModel(curSpinePath);
}

std::string Waiter::HandVariant(std::string_view prefix, const std::string& emptyHanded) const {
    const bool left = leftHanderId.Value() > 0;
    const bool right = rightHanderId.Value() > 0;
    if (!left && !right) {
        return emptyHanded;
    }
    // With an item in the left hand only, "run" becomes "runL"; with both hands full it becomes
    // "runALL". An id of 0 counts as an empty hand.
    return std::string(prefix) + (left && right ? "ALL" : left ? "L" : "R");
}

void Waiter::GetAniName(AniRequest& ani) const {
    const bool idle = ani.name == AniName::idle;
    // While he is making something, a request for idle is left without a name.
    if (!shineConf_ || (idle && behaviorStatus == BehaviorStatus::Make)) {
        ani.name.clear();
        return;
    }
    // Asking for idle during a walk gives the running animation, so callers need not check whether
    // he is moving.
    if (ani.name == AniName::walk || (idle && IsWalking())) {
        ani = {HandVariant("run", shineConf_->run), true, ani.layer};
    } else if (idle) {
        ani = {HandVariant("idle", shineConf_->idle), true, ani.layer};
    } else if (ani.name == AniName::doing) {
        // A rate below 1 means shortened making time, so 0.5 selects the quick animation and 1 the
        // normal one.
        const bool boosted = LevelCompontents::Instance().makeSpeedRate < 1;
        ani = {boosted ? shineConf_->quickdoing : shineConf_->doing, true, ani.layer};
    } else if (ani.name == AniName::nohave) {
        ani.name = HandVariant("fail", shineConf_->nohave);
    } else if (!MapAniName(ani, *shineConf_, kWaiterColumns)) {
        ani.name.clear();
    }
}

void Waiter::OnArrived() {
    Character::OnArrived();
    AttachControl* stop = curTargetAttach;
    if (!stop) {
        return;
    }
    if (GetAttachControl() == stop) {
        CancelOrder(OrderType::Other, true);
    }
    // The installation acts first; the guide hears of the arrival afterwards.
    if (HotelInstallation* installation = stop->Installation()) {
        installation->OnCharacterArrived(*this, *stop);
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnWaiterArrived, EnumName(stop->attachType));
}

void Waiter::ResetData() {
    if (curTargetAttach && curTargetAttach->attachType == OrderType::CarPack) {
        return;
    }
    Character::ResetData();
    ChangeHanderId(0, Hand::Left, false);
    ChangeHanderId(0, Hand::Right, false);
}

}  // namespace bellhop
