#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "hub/guide/GuideCondition.h"
#include "hub/guide/GuideEvent.h"
#include "hub/guide/GuideTarget.h"
#include "hub/guide/HoleImage.h"

namespace bellhop {

class Element;

/// One step of a guide group: when it comes and goes, what it says and points at, and what it stages.
struct GuideStepModel {
    /// Reads a `step` element, whose form is given in docs/guide.md. Throws ContentError.
    explicit GuideStepModel(const Element& fields);

    bool HidesOn(GuideCondition condition) const { return hideC.condition == condition; }
    bool IsHiddenBy(GuideCondition condition, std::string_view param) const;

    /// The step goes on only when the player taps in its hole.
    bool WaitsForHole() const {
        return target.IsSet() && !HidesOn(GuideCondition::OnClickScreen) && !HidesOn(GuideCondition::OnShowedTime);
    }

    /// Reported to analytics.
    std::string id;
    bool enable = true;
    GuideConditionData showC{GuideCondition::OnLastHide};
    GuideConditionData orShowC;
    float delayShow = 0;
    GuideConditionData hideC;
    std::vector<GuideEventData> showEvt;
    std::vector<GuideEventData> hideEvt;
    /// Records the group when this step hides, so that a restart does not repeat what cannot be done twice.
    bool saveGroup = false;

    /// The string that the dialog shows; 0 for no dialog.
    int dialogId = 0;
    /// Without one the dialog finds a place clear of the target.
    std::optional<Vec2> dialogPos;
    /// The speaker's portrait.
    std::string speaker = "portrait_receptionist";
    GuideTarget target;
    HoleType holeType = HoleType::Rect;
};

}  // namespace bellhop
