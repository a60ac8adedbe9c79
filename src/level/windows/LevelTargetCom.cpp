/*
 * Fills the target block in two modes, chosen by the name of the window it is bound for. Init has
 * to run before UpdateData, because it finds the nodes and sets failed_, which decides icons,
 * count and captions. Taps on the target or a rule icon open a tip placed at that icon.
 */
#include "level/windows/LevelTargetCom.h"

#include "engine/controls/Button.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "level/config/HotelConfigHepler.h"
#include "level/progress/LevelCompontents.h"
#include "level/windows/LevelConditions.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/window/WinName.h"

namespace bellhop {
namespace {

// The tip hangs from the point halfway along the icon's width.
void ExplainBelow(const Node& icon, std::string text) {
    UIUtils::ShowDesTip(std::move(text), icon.WorldRect().At({0.5F, 0}), /*dirUp=*/false);
}

}  // namespace

void LevelTargetCom::Init(Node& root, std::string_view pw) {
    failed_ = pw == WinName::Fail || pw == WinName::SpurLevelFail;
    group_ = &root.At("Group");
    objTarget_ = &root.At("objTarget");
    objFailTarget_ = &root.At("objFailTarget");
    imgTargetIcon_ = root.Require<AutoSizeImage>("objTargets/imgTargetIcon");
    txtTargetCount_ = root.Require<Label>("objTargets/txtTargetCount");
    txtTargetTitle_ = objTarget_->Require<Label>("txtTitle");

    imgTargetIcon_->node().Require<Button>()->onClick.Add({this, &LevelTargetCom::OnClickTarget});
    for (const LevelCondition& rule : kLevelConditions) {
        // Holding the rule by reference works after Init returns because kLevelConditions lives as
        // long as the program.
        const auto explain = [this, &rule] { ExplainBelow(IconOf(rule), StringConfMgr::GetLanguage(rule.ruleText)); };
        IconOf(rule).Require<Button>()->onClick.Add({this, explain});
    }
}

Node& LevelTargetCom::IconOf(const LevelCondition& rule) const {
    return group_->At(fmt::format("objCondition{}", rule.name));
}

void LevelTargetCom::UpdateData() {
    const LevelCompontents& level = LevelCompontents::Instance();
    group_->SetActive(ShowLevelConditions(*group_, "objCondition"));
    for (const LevelCondition& rule : kLevelConditions) {
        // Hidden rules get an icon too, so the prefab needs a node for each entry of the table.
        IconOf(rule).Require<AutoSizeImage>()->SetSprite(level.GetConditionIcon(rule.condition, !failed_));
    }
    imgTargetIcon_->SetSprite(level.GetTargetIcon());
    txtTargetTitle_->SetText(HotelConfigHepler::Instance().GetCurTargetTitle());

    const int target = level.GetTotalTargetNum();
    const int reached = level.targetNum.Value();
    // With 7 of 10 reached, a fail window shows a red 7 before "/10", while a start window shows
    // just "10".
    txtTargetCount_->SetText(failed_ ? fmt::format("<color=red>{}</color>/{}", reached, target)
                                     : std::to_string(target));
    objTarget_->SetActive(!failed_);
    // At 10 of 10 the target was met and the level was lost for another reason, so the caption
    // about a missed target stays hidden.
    objFailTarget_->SetActive(failed_ && reached < target);
}

void LevelTargetCom::OnClickTarget() const {
    const HotelConfigHepler& hotel = HotelConfigHepler::Instance();
    ExplainBelow(imgTargetIcon_->node(), hotel.GetCurTargetTitle() + "\n\n" + hotel.GetCurTargetDes());
}

}  // namespace bellhop
