#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"
#include "hub/guide/GuideStepModel.h"

namespace bellhop {

class GuideView;

/// One lesson of the tutorial: the root of a prefab that covers the screen and plays its steps in order.
class GuideGroupModel : public Component {
public:
    void Read(const Element& fields) override;

    /// Shows the first step. Only the guide calls this, so an instance that it discards has no effect.
    void Begin();

    /// Answers whether the condition has hidden the step on the screen or shown the next.
    bool Attach(GuideCondition condition, std::string_view param);

    const std::vector<GuideStepModel>& GuideSteps() const { return guideSteps_; }
    /// Null between steps.
    const GuideStepModel* CurStep() const { return curStep_; }

private:
    void OnCreate() override;
    void Update() override;

    void ShowStep(const GuideStepModel& step);
    void Present();
    void HideStep();
    void OnClickScreen();
    void OnClickHole(const GuideStepModel& step, Vec2 position);
    void DoEvt(std::span<const GuideEventData> events);
    const GuideStepModel* EnabledAfter(const GuideStepModel& step) const;
    void End();

    /// The player can do nothing to get the group any further.
    bool IsStalled() const;
    void GiveUp();

    std::vector<GuideStepModel> guideSteps_;
    HoleImage* hole_ = nullptr;
    GuideView* view_ = nullptr;
    const GuideStepModel* curStep_ = nullptr;
    const GuideStepModel* nextStep_ = nullptr;
    /// A pending delayed show or timed hide.
    TimerData delayTimer_;
    bool doEvt_ = false;
    float stalledSeconds_ = 0;
    /// Taps in the hole after which the step on the screen was still there.
    int vainTaps_ = 0;
};

}  // namespace bellhop
