/*
 * Draws one attribute row from an `AttributeStep`: icon, label, the two numbers and the bar. The
 * bar has a solid part up to the smaller value and a flow up to the larger one.
 */
#include "hub/upgrade/UpgradeAttribute.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "hub/upgrade/AttributeStep.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

void UpgradeAttribute::SetAttributeValue(const AttributeStep& step) {
    Node& row = node();
    UIExp::setSprite(row.Require<Image>("imgIcon"), std::string(step.icon), true);
    row.Require<Label>("txtDes")->SetText(StringConfMgr::GetLanguage(step.label));
    // Five significant digits, without trailing zeros: 0.30000001 reads as 0.3.
    row.Require<Label>("txtCurrent")->SetText(fmt::format("{:.5g}", step.current));
    row.Require<Label>("txtNext")->SetText(fmt::format("{:.5g}", step.next));

    // A next value of 0 stands for no next level; the bar is then drawn full.
    const bool hasNext = step.next > 0;
    for (const char* path : {"txtNext", "imgSign", "bar/objAnimTip"}) {
        row.At(path).SetActive(hasNext);
    }
    // With a `full` of 50, both 20 to 30 and 30 to 20 give a solid part of 0.4 and a flow of 0.6;
    // only the direction differs.
    const auto [solid, flowing] = std::minmax(step.current, step.next);
    row.Require<Image>("bar/imgAttributeProgress")->fill.amount = hasNext ? solid / step.full : 1;

    // A bar that shrinks shows the same flow mirrored, and so fills it from its other end.
    const bool leftwards = step.direction == UpgradeAttributeFlowDirection::LEFT;
    row.At("bar/objAnimTip").SetScale({leftwards ? -1.0F : 1.0F, 1});
    for (Image* image : row.At("bar/objAnimTip").GetAllBelow<Image>()) {
        image->fill.origin = leftwards ? FillOrigin::Right : FillOrigin::Left;
        image->fill.amount = flowing / step.full;
    }
}

}  // namespace bellhop
