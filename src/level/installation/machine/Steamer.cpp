/*
 * Turns charges into portions in two timed stages. AddFire starts the first, and OnAddEnd books
 * the charge; MakeFood starts the second, and OnShowEnd turns one charge into a portion on a put
 * place. Both stages can run at once and share curCanMakeNum_.
 */
#include "level/installation/machine/Steamer.h"

#include <utility>

#include "framework/tables/GlobalConfMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {

Steamer::Steamer(HotelInstallationModel& model, const HotelInstallationConf& conf) : Machine(model, conf) {
    addProgress_.Init(&model.Part("addProgress"));
    showProgress_.Init(&model.Part("makeProgress"));
}

void Steamer::OnClick(AttachControl& attacher) {
    thingModel->characterType =
        attacher.attachType == OrderType::SteamerAdd ? ActorType::Receptionist : ActorType::Waiter;
    Machine::OnClick(attacher);
}

bool Steamer::AddFire(Action action) {
    // Finished portions and waiting charges share the places: with room for 3, two portions and
    // one charge refuse another.
    if (makedFoodNum + curCanMakeNum_ >= GetMakeNum()) {
        return false;
    }
    const float seconds = GlobalConfMgr::Instance().GetSteamerAddTime();
    PlayWork();
    onMakeEnd_ = std::move(action);
    addProgress_.Show(seconds);
    addTimer_ = AddTimer(seconds, {this, &Steamer::OnAddEnd});
    return true;
}

void Steamer::OnAddEnd() {
    addProgress_.Hide();
    ++curCanMakeNum_;
    // If a portion is already steaming, OnShowEnd finds the new charge and carries on, so the
    // second stage never runs twice at once.
    if (!working) {
        MakeFood();
    }
    onMakeEnd_.CallOnce();
}

// The argument is ignored: onMakeEnd_ holds the callback from AddFire, which runs when the charge
// is in, not when the portion is done.
void Steamer::MakeFood(Action /*action*/) {
    const float seconds = GetWorkTime();
    working = true;
    showProgress_.Show(seconds);
    showTimer_ = AddTimer(seconds, {this, &Steamer::OnShowEnd});
}

void Steamer::OnShowEnd() {
    working = false;
    showProgress_.Hide();
    ChangeGuideSpeed(1);
    PutMakedFood();
    curOutPutId_ = thingModel->GetOutIdByIndex(0);
    if (--curCanMakeNum_ > 0) {
        MakeFood();
    } else if (!addTimer_.Active()) {
        PlayIdle();
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFoodMaked, curOutPutId_);
}

void Steamer::OnCharacterArrived(Character& character, AttachControl& attacher) {
    const int hand = character.actorType == ActorType::Waiter ? FreeHandOrRefuse(character) : Hand::None;
    if (hand == Hand::None) {
        return;
    }
    if (makedFoodNum <= 0) {
        character.ShowMakeTip();
        return;
    }
    GetMakedFood();
    character.ChangeHanderId(attacher.GetOutIdByNeedId(0), hand, false);
}

void Steamer::ResetData() {
    Machine::ResetData();
    addProgress_.Hide();
    showProgress_.Hide();
    addTimer_.Reset();
    showTimer_.Reset();
    curCanMakeNum_ = 0;
}

}  // namespace bellhop
