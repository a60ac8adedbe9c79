/*
 * Counts a dish's remaining seconds down on a clock and runs an action when they are used up. Init
 * supplies the clock and hides it. Show then registers UpdateProgress with the TimerMgr, which
 * lowers curTime_ and redraws until Hide unregisters it.
 */
#include "level/staff/FoodTime.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimerMgr.h"
#include "level/entity/NeedIcon.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void FoodTime::Init(Node& clock, Node* root) {
    clock_ = &clock;
    parent_ = root;
    spProgress_ = clock.Require<SpriteRenderer>("progress");
    UIExp::SetSRSprite(clock.Require<SpriteRenderer>("bg"), "clock5");
    UIExp::SetSRSprite(spProgress_, "Assets/Arts/Textures/Scenes/FillShader/clock6.png");
    clock.SetActive(false);
}

bool FoodTime::Loaded() const {
    return clock_ != nullptr;
}

void FoodTime::Show(float time, Action action) {
    // Stored before the check, so a running countdown keeps its time but ends with the newest
    // action.
    endBack_ = std::move(action);
    if (!clock_ || showed_) {
        return;
    }
    showed_ = true;
    totalTime_ = time;
    curTime_ = time;
    TimerMgr::Instance().AddUpdate({this, &FoodTime::UpdateProgress});
    clock_->SetActive(true);
    Draw();
}

void FoodTime::Hide() {
    TimerMgr::Instance().RemoveUpdate({this, &FoodTime::UpdateProgress});
    endBack_ = nullptr;
    showed_ = false;
    if (clock_) {
        clock_->SetActive(false);
    }
}

void FoodTime::Enable(bool enable) {
    if (clock_ && showed_) {
        clock_->SetActive(enable);
    }
}

void FoodTime::Destory() {
    Hide();
    // Hide leaves pause_ as it is; without this a clock passed to Init later would start frozen.
    Resume();
    ResMgr::Instance().UnLoadInstance(std::exchange(clock_, nullptr));
}

void FoodTime::UpdateProgress() {
    if (curTime_ <= 0 || pause_ || !clock_) {
        return;
    }
    curTime_ -= Time::Delta();
    Draw();
    if (curTime_ <= 0) {
        // Hide clears endBack_, hence the copy. Hiding first also lets the action call Show for a
        // new countdown.
        const Action spoiled = endBack_;
        Hide();
        spoiled();
    }
}

void FoodTime::Draw() {
    // With 3 of 12 seconds left the fill is 0.25; a last step that overshoots zero gives 0, not a
    // negative fill.
    spProgress_->fill.amount = curTime_ > 0 ? curTime_ / totalTime_ : 0;
    if (parent_) {
        KeepUnmirrored(*clock_, *parent_);
    }
}

}  // namespace bellhop
