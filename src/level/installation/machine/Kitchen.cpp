/*
 * Cooks dishes in batches and keeps them on a counter where each place has its own spoiling timer.
 * An ingredient brought by the waiter or the chef starts a batch, and each finished portion leads
 * to the next while the counter has room. Once the batch is used up, the chef asks again. A
 * portion that is taken or spoils frees a place, which sets a stalled kitchen going. makingNum_
 * counts the portions still to cook, makedFoodNum those on the counter.
 */
#include "level/installation/machine/Kitchen.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Node.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "level/entity/AniName.h"
#include "level/fight/FightLogic.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/staff/Character.h"
#include "level/staff/Chef.h"
#include "level/stop/AttachControl.h"

namespace bellhop {

Kitchen::Kitchen(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : Machine(model, conf), foodTimes_(model.putPlace.size()) {
    for (std::size_t i = 0; i < foodTimes_.size(); ++i) {
        foodTimes_[i].Init(model.putPlace[i]->At("MakeProgress"));
    }
    if (unLock) {
        OnLuck();
    }
}

Kitchen::~Kitchen() = default;

void Kitchen::OnLuck() {
    chef = std::make_unique<Chef>();
    chef->Init(*this);
}

void Kitchen::OnFightStart() {
    foodtime_ = UpgradeCompontents::Instance().GetWaitTime(thingModel->GetOutIdByIndex(0));
    const Growth growth = Grow();
    if (growth == Growth::Unchanged) {
        // The dish is upgraded apart from the kitchen.
        thingModel->UpdateSprite();
        AskForIngredient();
    } else if (growth != Growth::StillLocked) {
        // A kitchen that has just been unlocked has no chef yet, so the call after the effect
        // creates him.
        AfterLevelUpEffect({this, &Kitchen::AskForIngredient});
    }
}

void Kitchen::AskForIngredient() {
    if (chef) {
        chef->ShowNeed();
    } else {
        // A new chef asks as soon as he has loaded.
        OnLuck();
    }
}

void Kitchen::OnCharacterArrived(Character& character, AttachControl& attach) {
    // Set before either branch, because HandOutPortion gives the waiter this id.
    curOutPutId_ = attach.GetOutIdByNeedId(0);
    const bool chefAsks = chef && chef->HasNeed();
    // Delivery comes before pickup: a waiter who holds the wanted ingredient starts a batch even
    // if portions are ready. Without a match he takes a portion, and he is refused only when the
    // counter is empty.
    if (const int hand = chefAsks ? character.MatchHander(chef->curNeedId) : Hand::None; hand != Hand::None) {
        StartBatch();
        character.HideFoodTime(hand);
        character.ChangeHanderId(0, hand, false);
    } else if (makedFoodNum > 0) {
        HandOutPortion(character);
    } else if (chefAsks) {
        character.ShowNotItem(chef->curNeedId, attach.attachType);
    } else {
        character.ShowMakeTip();
    }
}

void Kitchen::HandOutPortion(Character& waiter) {
    const int hand = FreeHandOrRefuse(waiter);
    if (hand == Hand::None) {
        return;
    }
    GetMakedFood();
    // CarryOn does not check for room itself, so the portion has to leave the counter first.
    CarryOn();
    waiter.ChangeHanderId(curOutPutId_, hand, false);
}

void Kitchen::OnChefArrived() {
    // A chef who returns outside a fight, or while needReset_ is set, starts nothing.
    if (FightLogic::Instance().Fighting() && !needReset_) {
        StartBatch();
    }
}

void Kitchen::StartBatch() {
    // With a make number of 3, this allows three runs of MakeFood: the first starts here and
    // CarryOn starts the others.
    makingNum_ = GetMakeNum();
    MakeFood();
}

void Kitchen::CarryOn() {
    // The portion in the works calls CarryOn itself when it ends, if there is room.
    if (working) {
        return;
    }
    if (makingNum_ > 0) {
        MakeFood();
    } else {
        AskForIngredient();
    }
}

void Kitchen::PlayWork() {
    Machine::PlayWork();
    if (chef) {
        chef->HideNeed();
        chef->PlayAni("cook", {}, true);
    }
}

void Kitchen::OnThingMakeEnd() {
    // The kitchen puts its dishes out and carries on in its own way, in place of the machine's.
    HotelInstallation::OnThingMakeEnd();  // NOLINT(bugprone-parent-virtual-call)
    --makingNum_;
    PutOnCounter();
    // With three places, two of them taken, and a fresh batch of 3, the first portion fills the
    // counter. Two remain to be cooked and the chef idles until a place is freed.
    if (makedFoodNum < GetMakeNum()) {
        CarryOn();
    } else if (chef) {
        chef->PlayAni(AniName::idle, {}, true);
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFoodMaked, curOutPutId_);
}

void Kitchen::PutOnCounter() {
    const std::vector<Node*>& places = thingModel->putPlace;
    // Portions leave from any place, so the counter can have gaps and makedFoodNum cannot serve as
    // the index of a free place.
    const auto place = std::ranges::find(places, false, &Node::Active);
    if (place == places.end()) {
        // With no free place the portion is lost and not counted.
        return;
    }
    const auto index = static_cast<std::size_t>(place - places.begin());
    ++makedFoodNum;
    (*place)->SetActive(true);
    foodTimes_[index].Show(foodtime_, {this, [this, index] { OnOnFoodBad(index); }});
}

void Kitchen::TakeOffCounter(std::size_t index) {
    --makedFoodNum;
    thingModel->putPlace[index]->SetActive(false);
    foodTimes_[index].Hide();
}

void Kitchen::OnOnFoodBad(std::size_t index) {
    TakeOffCounter(index);
    CarryOn();
}

void Kitchen::GetMakedFood() {
    std::optional<std::size_t> oldest;
    for (std::size_t i = 0; i < foodTimes_.size(); ++i) {
        // Empty places are skipped, since their timers belong to no portion. Times of 4, 2 and 7
        // pick the second place; on a tie the lower index wins.
        if (thingModel->putPlace[i]->Active() &&
            (!oldest || foodTimes_[i].GetOverTime() < foodTimes_[*oldest].GetOverTime())) {
            oldest = i;
        }
    }
    if (oldest) {
        TakeOffCounter(*oldest);
    }
}

void Kitchen::PauseTime() {
    Machine::PauseTime();
    if (chef) {
        chef->PauseTime();
    }
    std::ranges::for_each(foodTimes_, &FoodTime::Pause);
}

void Kitchen::ResumeTime() {
    Machine::ResumeTime();
    if (chef) {
        chef->ResumeTime();
    }
    std::ranges::for_each(foodTimes_, &FoodTime::Resume);
}

void Kitchen::OnPause() {
    Machine::OnPause();
    if (chef) {
        chef->OnPause();
    }
}

void Kitchen::OnResume() {
    Machine::OnResume();
    if (chef) {
        chef->OnResume();
    }
}

void Kitchen::ResetData() {
    Machine::ResetData();
    makingNum_ = 0;
    if (chef) {
        chef->ResetData();
    }
    // The machine's reset empties the places and the count, but the timers belong to the kitchen
    // and must be hidden here.
    std::ranges::for_each(foodTimes_, &FoodTime::Hide);
}

void Kitchen::OnDestory() {
    if (chef) {
        chef->ResetData();
        chef->Destory();
        chef.reset();
    }
}

}  // namespace bellhop
