/*
 * Sets up a member of staff and brings it back to a known state between levels and hotels. Init
 * sets speed and stand before it requests the prefab, and OnResLoaded finishes what needs the
 * scene object. Until then `gameObject` and `characterTip_` are null, which is why several methods
 * test them.
 */
#include "level/staff/Character.h"

#include <string_view>

#include "engine/scene/Node.h"
#include "framework/tables/GlobalConfMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/entity/AniName.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/CharacterTip.h"
#include "level/stop/AttachControl.h"
#include "liveops/dressed/DressedCompontents.h"
#include "liveops/dressed/DressedConf.h"
#include "ui/widgets/ZClickBox.h"

namespace bellhop {

void Character::Init() {
    ReLoadShineConf();
    ReSetPos();
    LoadRes(actorType == ActorType::Waiter ? "Assets/Prefabs/Actor/Waiter.prefab"
                                           : "Assets/Prefabs/Actor/Receptionist.prefab");
}

void Character::OnResLoaded(Node& obj) {
    Actor::OnResLoaded(obj);
    PlayAni(AniName::idle);
    // Repeated here because the speed effect can only be shown on a loaded object.
    ChangeMoveSpeed();
    characterTip_ = obj.Require<CharacterTip>("CharacterTip");
    HideTip();
}

std::string Character::GetSpinePath() {
    const DressedConf* costume = DressedCompontents::Instance().Worn(actorType);
    return costume ? costume->skeletonData : curSpinePath;
}

float Character::GetSpeed() const {
    const DressedCompontents& costumes = DressedCompontents::Instance();
    const int worn = costumes.WornId(actorType);
    const float costumeShare = worn == 0 ? 0 : costumes.GetDressedAttribute(FightAttribute::AddCharacterSpeed, worn);
    // The costume adds a share of the base speed and is not multiplied by the booster: speed 4,
    // rate 1.5, guide factor 1 and share 0.1 give 6 + 0.4 = 6.4.
    return speed * moveSpeedRate_ * guideAddSpeed + speed * costumeShare;
}

void Character::ReSetPos() {
    speed = HotelConfigHepler::Instance().GetMoveSpeed(actorType);
    ChangeScale();
    PlaceOn(LevelMgr::Instance().GetChapterBornIndex(actorType));
}

void Character::MoveToNewHotel() {
    // The target and the queued stops belong to the previous hotel, so they go before the
    // character is placed on a stand of the new one.
    curTargetAttach = nullptr;
    ResetData();
    ReSetPos();
}

void Character::ChangeMoveSpeed() {
    const bool boosted = LevelCompontents::Instance().HasSomeItem(LevelItemType::MoveSpeed);
    // The rate changes even while nothing is loaded; only the effect has to wait for the object.
    moveSpeedRate_ = boosted ? GlobalConfMgr::Instance().GetMoveSpeedRate() : 1;
    if (boosted && gameObject) {
        speedEffect_.Show(*gameObject);
    } else {
        speedEffect_.Hide();
    }
}

bool Character::CheckClick(Vec2 clickPos) const {
    ZClickBox* box = gameObject ? gameObject->Get<ZClickBox>() : nullptr;
    return box && box->CheckClick(clickPos);
}

Node* Character::GetTalkTran() const {
    return gameObject ? gameObject->Find("Spine/tranTalk") : nullptr;
}

void Character::ResetData() {
    StopAllAni();
    StopMove();
    orderList_.clear();
    aniTimer_.Reset();
    HideTip();
    // A Make status left over from work or a refusal would keep AddMoveEvent and DoNextOrder from
    // starting a walk.
    behaviorStatus = BehaviorStatus::Idle;
    PlayAni(AniName::idle);
    ChangeMoveSpeed();
    for (StaffHand& hand : hands_) {
        hand.DestroyFoodTime();
    }
}

// The refusal pause and the clocks of both hands stop together, so that neither runs on while the
// game is paused.
void Character::PauseTime() {
    aniTimer_.Pause();
    for (StaffHand& hand : hands_) {
        hand.Pause();
    }
}

void Character::ResumeTime() {
    aniTimer_.Resume();
    for (StaffHand& hand : hands_) {
        hand.Resume();
    }
}

void Character::HideTip() {
    if (characterTip_) {
        characterTip_->Hide();
    }
}

}  // namespace bellhop
