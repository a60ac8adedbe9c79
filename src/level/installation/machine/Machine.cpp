/*
 * Serves arriving staff in one of three ways: it works for a waiting guest, turns a held item into
 * a product, or gives out a product for nothing. curOutPutId_ carries the chosen product from the
 * arrival to the hand-over. An automatic machine keeps finished products on its put places,
 * restarts itself after each one until they are full, and starts again when one is taken. Here
 * makedFoodNum is both the stock and the index of the next free place.
 */
#include "level/installation/machine/Machine.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/data/ContentError.h"
#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "hub/guide/GuideCompontent.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/staff/Character.h"
#include "level/stop/AttachControl.h"

namespace bellhop {

Machine::Machine(HotelInstallationModel& model, const HotelInstallationConf& conf) : HotelInstallation(model, conf) {
    const bool stocks = model.autoMake || !model.putPlace.empty();
    const int capacity = conf.count.empty() ? 0 : std::ranges::max(conf.count);
    // The largest count of any level must fit, so counts of 1, 2 and 3 with two places fail at
    // loading rather than at level 3. A machine that neither makes by itself nor has places is
    // exempt.
    if (stocks && capacity > std::ssize(model.putPlace)) {
        throw ContentError(fmt::format("{}: needs {} put places", model.node().Path(), capacity));
    }
    ClearPutPlaces();
}

int Machine::GetMakeNum() const {
    // Capped by the places, so that callers can use the result as a bound for indexes into them.
    // It is 0 for a machine without places.
    return std::min(AtLevel(curConf.count, curLv), static_cast<int>(thingModel->putPlace.size()));
}

void Machine::PlayIdle() {
    HotelInstallation::PlayIdle();
    PlayAtLevel("open", "idle");
}

void Machine::PlayWork() {
    HotelInstallation::PlayWork();
    PlayAtLevel("close", "work");
}

void Machine::PlayAtLevel(std::string_view transition, std::string_view loop) {
    // Only a machine with a skeleton of its own has animations for each level.
    const std::string level = aniCtl ? std::to_string(curLv) : "";
    // At level 2, PlayWork plays "close2" once and then loops "work2"; without a skeleton of its
    // own the names are "close" and "work".
    const std::string loopName = std::string(loop) + level;
    PlayAni(std::string(transition) + level);
    AddAni(loopName, {}, true);
    if (SpineAniHandle* defaultAni = thingModel->GetDefaultAni()) {
        defaultAni->PlayAniByName(loopName, true);
    }
}

void Machine::OnCharacterArrived(Character& character, AttachControl& attacher) {
    onMakeEnd_ = nullptr;
    if (attacher.attachType == OrderType::PostOrder) {
        ServePostOrder(character, attacher);
    } else if (attacher.CheckNeedFood()) {
        Convert(character, attacher);
    } else {
        Dispense(character, attacher);
    }
}

void Machine::ServePostOrder(Character& waiter, AttachControl& stop) {
    if (!stop.HasWaitGuest()) {
        waiter.DoNextOrder();
        return;
    }
    waiter.DoWork();
    MakeFood({&waiter, [&waiter, stop = Weak(&stop)] {
                  // Looked up when the work ends, so the item goes to whoever is ready then, if
                  // anyone.
                  if (Guest* guest = stop->GetCurReadyGuest()) {
                      guest->OnGetItem();
                  }
                  // Serving the last guest ends the level, and that has reset him and given him another animation.
                  if (waiter.behaviorStatus == BehaviorStatus::Make) {
                      waiter.ShowHand();
                      waiter.DoNextOrder();
                  }
              }});
}

void Machine::Convert(Character& waiter, const AttachControl& stop) {
    // The left hand is tried first, so only its item is converted when both would do.
    for (const auto& [hand, item] :
         {std::pair(Hand::Left, waiter.leftHanderId.Value()), std::pair(Hand::Right, waiter.rightHanderId.Value())}) {
        if (const int product = stop.GetOutIdByNeedId(item); product > 0) {
            curOutPutId_ = product;
            HandOver(waiter, hand);
            return;
        }
    }
    waiter.ShowNotItem(stop.GetNeedId(0), stop.attachType);
}

void Machine::Dispense(Character& waiter, const AttachControl& stop) {
    const int hand = FreeHandOrRefuse(waiter);
    if (hand == Hand::None) {
        return;
    }
    curOutPutId_ = stop.GetOutIdByNeedId(0);
    // Without automatic making there is no stock to check, and the product is made or given on the
    // spot.
    if (!thingModel->autoMake) {
        HandOver(waiter, hand);
        return;
    }
    if (makedFoodNum <= 0) {
        waiter.ShowMakeTip();
        return;
    }
    GetMakedFood();
    // A full machine has stopped, so taking a product must restart it. One that is still working
    // goes on by itself in OnThingMakeEnd.
    if (!working) {
        MakeFood();
    }
    waiter.ChangeHanderId(curOutPutId_, hand, false);
}

void Machine::HandOver(Character& waiter, int hand) {
    // Copied for the action below, because another arrival can change curOutPutId_ before the work
    // ends.
    const int product = curOutPutId_;
    if (!thingModel->handMake) {
        waiter.ChangeHanderId(product, hand, false);
        return;
    }
    // The held item is given up when the work starts, and the product comes into the same hand
    // when it ends.
    waiter.ChangeHanderId(0, hand, true);
    waiter.DoWork();
    MakeFood({&waiter, [&waiter, product, hand] {
                  waiter.ShowHand();
                  waiter.ChangeHanderId(product, hand, false);
              }});
}

int Machine::FreeHandOrRefuse(Character& waiter) {
    const int hand = waiter.MatchHander(0);
    if (hand == Hand::None) {
        waiter.ShowNoHander();
    }
    return hand;
}

void Machine::MakeFood(Action action) {
    HotelInstallation::MakeFood(std::move(action));
    // Keeps a product chosen on arrival. A machine that starts with none chosen, as after a reset,
    // takes its first output.
    if (curOutPutId_ == 0) {
        curOutPutId_ = thingModel->GetOutIdByNeedId(0);
    }
}

void Machine::OnThingMakeEnd() {
    HotelInstallation::OnThingMakeEnd();
    if (thingModel->autoMake) {
        PutMakedFood();
        // With room for 3, the first and second products each start another make, and the third
        // stops the machine.
        if (makedFoodNum < GetMakeNum()) {
            MakeFood();
        }
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFoodMaked, curOutPutId_);
}

void Machine::PutMakedFood() {
    if (makedFoodNum < std::ssize(thingModel->putPlace)) {
        thingModel->putPlace[makedFoodNum++]->SetActive(true);
    }
}

void Machine::GetMakedFood() {
    // The caller must make sure that there is stock, as Dispense does. The product put out last
    // goes first: with three out, the place at index 2 is emptied and the count becomes 2.
    thingModel->putPlace[--makedFoodNum]->SetActive(false);
}

void Machine::ResetData() {
    HotelInstallation::ResetData();
    curOutPutId_ = 0;
    ClearPutPlaces();
}

void Machine::ClearPutPlaces() {
    makedFoodNum = 0;
    for (Node* place : thingModel->putPlace) {
        place->SetActive(false);
    }
}

}  // namespace bellhop
