/*
 * Draws one calendar day from its table row: the picture, the amount and the marks, which follow
 * the state that SignComponent works out from the row's id.
 */
#include "liveops/sign/SignCellScript.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/sign/SignComponent.h"
#include "liveops/sign/SignConf.h"
#include "ui/items/ItemDisplay.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

namespace Text {
constexpr int SignDay = 10603;
}  // namespace Text

namespace {

/// A day with two items is the one that gives a costume.
bool GivesCostume(const SignConf& row) {
    // Only the number of items decides this; their ids are not looked at.
    return row.itemid.size() == 2;
}

std::string PictureOf(const SignConf& row) {
    if (GivesCostume(row)) {
        return "man-sign-2004";
    }
    const std::string icon = ItemDisplay::Icon(row.itemid.front());
    // The quality becomes a suffix: an icon "gem" with quality 2 gives "gem-2", and with quality 0
    // plain "gem".
    return row.quality == 0 ? icon : fmt::format("{}-{}", icon, row.quality);
}

}  // namespace

void SignCellScript::SetData(const SignConf& row) {
    Node& cell = node();
    cell.Require<Label>("txtDay")->SetText(StringConfMgr::GetLanguage(Text::SignDay, SignConf::DayOf(row.id)));
    // Only the first item's amount is shown, even on a day with two items.
    UIExp::setText(cell.Require<Label>("count/txtNum"), row.num.front());
    UIExp::setSprite(cell.Require<Image>("imgIcon"), PictureOf(row), true);
    // A cell may lack the costume mark, so it is looked up with Find and skipped when null.
    if (Node* mark = cell.Find("objCostume")) {
        mark->SetActive(GivesCostume(row));
    }

    const SignState state = SignComponent::Instance().CheckSignState(row.id);
    cell.At("imgLater").SetActive(state == SignState::Later);
    cell.At("imgToday").SetActive(state == SignState::Today);
    cell.At("imgSigned").SetActive(state == SignState::Signed);
    cell.At("objReceived").SetActive(state == SignState::Signed);
    // The amount gives way to the received mark once the day is signed.
    cell.At("count").SetActive(state != SignState::Signed);
}

}  // namespace bellhop
