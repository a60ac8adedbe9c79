/*
 * Fills a step from its element and rejects combinations that could not be played, so that the
 * rest of the guide can rely on a constructed step. Fields that are left out keep the defaults of
 * the header.
 */
#include "hub/guide/GuideStepModel.h"

#include "engine/core/Strings.h"
#include "engine/data/Element.h"

namespace bellhop {

GuideStepModel::GuideStepModel(const Element& fields) : id(fields.Require("id")) {
    fields.Read("enable", enable);
    fields.Read("show", showC);
    fields.Read("orShow", orShowC);
    fields.Read("delay", delayShow);
    fields.Read("onShow", showEvt);
    fields.Read("onHide", hideEvt);
    fields.Read("saveGroup", saveGroup);

    fields.Read("text", dialogId);
    if (Vec2 position; fields.Read("dialogPos", position)) {
        dialogPos = position;
    }
    if (std::string who; fields.Read("speaker", who)) {
        // "chef" becomes "portrait_chef"; the default in the header already carries the prefix.
        speaker = "portrait_" + who;
    }
    target.Read(fields);
    // Needs the target, so it comes after target.Read. Only a stop or a need gets this default; a
    // widget keeps the condition that hideC starts with.
    if (!fields.Read("hide", hideC) && target.InScene()) {
        hideC.condition = GuideCondition::OnClickAttach;
    }
    fields.Read("hole", holeType,
                {{"Circel", HoleType::Circel}, {"DoubleCircel", HoleType::DoubleCircel}, {"Rect", HoleType::Rect}});

    if (HidesOn(GuideCondition::OnShowedTime) && !ParseNumber<float>(hideC.param)) {
        fields.Fail("needs the seconds after which it hides");
    }
    // Checked last, because the default above can itself turn the condition into OnClickAttach.
    if ((HidesOn(GuideCondition::None) || HidesOn(GuideCondition::OnClickAttach)) && !target.IsSet()) {
        fields.Fail("waits for a tap in its hole but has no target");
    }
}

bool GuideStepModel::IsHiddenBy(GuideCondition condition, std::string_view param) const {
    // Only the stop in the hole can be tapped, so the data need not repeat its kind.
    const bool anyStop = HidesOn(GuideCondition::OnClickAttach) && hideC.param.empty();
    return hideC.CheckCondition(condition, anyStop ? "" : param);
}

}  // namespace bellhop
