#include "hub/guide/GuideGroupModel.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "framework/core/ZLogger.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/guide/GuideView.h"
#include "level/fight/FightLogic.h"
#include "level/scene/LevelMgr.h"
#include "platform/analytics/DataCollectKey.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Seconds for which a group may be stalled before it lets touches through to a pop-up that it did not expect.
constexpr float kStandAsideAfter = 1.5F;
/// Seconds for which a group waits for a target to appear, and for a step's show condition.
constexpr float kTargetPatience = 3;
constexpr float kConditionPatience = 25;
constexpr int kMostVainTaps = 4;

}  // namespace

void GuideGroupModel::Read(const Element& fields) {
    for (const Element* step : fields.Children("step")) {
        guideSteps_.emplace_back(*step);
    }
    if (guideSteps_.empty()) {
        fields.Fail("has no step");
    }
}

void GuideGroupModel::OnCreate() {
    hole_ = node().Require<HoleImage>();
    view_ = node().Require<GuideView>();
}

void GuideGroupModel::Begin() {
    ShowStep(guideSteps_.front());
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnWinShow, WinName::Guide);
}

bool GuideGroupModel::Attach(GuideCondition condition, std::string_view param) {
    if (delayTimer_.Active() || doEvt_) {
        return false;
    }
    if (curStep_ && curStep_->IsHiddenBy(condition, param)) {
        HideStep();
        return true;
    }
    if (nextStep_ &&
        (nextStep_->showC.CheckCondition(condition, param) || nextStep_->orShowC.CheckCondition(condition, param))) {
        ShowStep(*nextStep_);
        return true;
    }
    return false;
}

void GuideGroupModel::ShowStep(const GuideStepModel& step) {
    curStep_ = &step;
    nextStep_ = nullptr;
    stalledSeconds_ = 0;
    vainTaps_ = 0;
    if (step.delayShow > 0) {
        delayTimer_ =
            TimerMgr::Instance().AddTimer(step.delayShow, {this, &GuideGroupModel::Present}, /*byScale=*/false);
    } else {
        Present();
    }
    DataCollectMgr::Instance().CollectStats(DataCollectKey::GuideComplete, {{"guide_id", step.id}});
}

void GuideGroupModel::Present() {
    const GuideStepModel& step = *curStep_;
    delayTimer_.Reset();
    view_->Show(step);
    if (step.HidesOn(GuideCondition::OnClickScreen)) {
        hole_->SetClickScreen({this, &GuideGroupModel::OnClickScreen});
    } else if (step.HidesOn(GuideCondition::OnShowedTime)) {
        delayTimer_ = TimerMgr::Instance().AddTimer(ParseNumber<float>(step.hideC.param).value_or(0),
                                                    {this, &GuideGroupModel::HideStep}, /*byScale=*/false);
    } else {
        hole_->SetClickHoleBack({this, [this, &step](Vec2 position) { OnClickHole(step, position); }});
    }
    DoEvt(step.showEvt);
}

void GuideGroupModel::OnClickScreen() {
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnClickScreen);
}

void GuideGroupModel::OnClickHole(const GuideStepModel& step, Vec2 position) {
    // The tap has been passed on already, and may have ended the step.
    if (curStep_ != &step) {
        return;
    }
    if (step.HidesOn(GuideCondition::None)) {
        HideStep();
    } else if (step.HidesOn(GuideCondition::OnClickAttach)) {
        LevelMgr::Instance().CheckClickWhenGuide(position);
    }
    if (curStep_ == &step && ++vainTaps_ >= kMostVainTaps) {
        GiveUp();
    }
}

void GuideGroupModel::HideStep() {
    const GuideStepModel& step = *std::exchange(curStep_, nullptr);
    delayTimer_.Reset();
    stalledSeconds_ = 0;
    view_->Hide();
    DoEvt(step.hideEvt);

    GuideCompontent& guide = GuideCompontent::Instance();
    if (step.saveGroup) {
        guide.SaveGroup(node().name);
    }
    nextStep_ = EnabledAfter(step);
    if (!nextStep_) {
        End();
    }
    guide.AttachCondition(GuideCondition::OnLastHide);
}

void GuideGroupModel::DoEvt(std::span<const GuideEventData> events) {
    doEvt_ = true;
    for (const GuideEventData& event : events) {
        event.DoShowOrHideEvt();
    }
    doEvt_ = false;
}

const GuideStepModel* GuideGroupModel::EnabledAfter(const GuideStepModel& step) const {
    const std::span later(&step + 1, guideSteps_.data() + guideSteps_.size());
    const auto next = std::ranges::find_if(later, &GuideStepModel::enable);
    return next == later.end() ? nullptr : &*next;
}

void GuideGroupModel::End() {
    GuideCompontent::Instance().SaveGroup(node().name);
    GuideCompontent::Instance().OnGroupEnd();
}

bool GuideGroupModel::IsStalled() const {
    if (delayTimer_.Active()) {
        return false;
    }
    return curStep_ ? curStep_->WaitsForHole() && !view_->IsShown() : nextStep_ != nullptr;
}

// The group swallows every touch, so it must never wait for good: a player who got here by a road that its steps did
// not foresee would be locked out of the game.
void GuideGroupModel::Update() {
    stalledSeconds_ = IsStalled() ? stalledSeconds_ + Time::Delta() : 0;
    const bool standAside = stalledSeconds_ >= kStandAsideAfter && WindowMgr::Instance().PopPanelHasChildShow();
    hole_->SetEnabled(!standAside);
    if (standAside) {
        stalledSeconds_ = kStandAsideAfter;
    } else if (stalledSeconds_ > (curStep_ ? kTargetPatience : kConditionPatience)) {
        GiveUp();
    }
}

void GuideGroupModel::GiveUp() {
    ZLogger::LogWarning("the guide gives up at the step \"{}\"", (curStep_ ? curStep_ : nextStep_)->id);
    curStep_ = nextStep_ = nullptr;
    view_->Hide();
    if (FightLogic::Instance().Fighting()) {
        const GuideEventData thaw[] = {{GuideEvent::ResumeFightTime, "1234"}, {GuideEvent::ResumeGuestMove}};
        DoEvt(thaw);
    }
    GuideCompontent::Instance().SetAside(node().name);
    // The queue of windows has held back for the guide, and no window is going to close and wake it.
    if (LevelMgr& hotel = LevelMgr::Instance(); hotel.IsAutoOpening()) {
        hotel.StartAutoOpen();
    }
}

}  // namespace bellhop
