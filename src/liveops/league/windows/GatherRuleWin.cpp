/*
 * Fills the rule pop-up once per show: the contest's target supplies the wording and two icons,
 * and the contest itself the third picture.
 */
#include "liveops/league/windows/GatherRuleWin.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/windows/LeagueView.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {

namespace Text {
constexpr int GatherRuleTail = 10789;
}  // namespace Text

void GatherRuleWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindClose();
}

void GatherRuleWin::OnShow() {
    WindowBase::OnShow();
    // The contest is dereferenced at once, so one must be current before this window opens.
    const GatherConf& contest = *LeagueCompontent::Instance().CurConf();
    const std::string target = StringConfMgr::GetLanguage(contest.TargetText());
    // The translated target is joined to a fixed tail here and stands alone in the label below.
    Widget<Label>("content/Title/txtTop")->SetText(target + "," + StringConfMgr::GetLanguage(Text::GatherRuleTail));
    Widget<Label>("content/ZImage(2)/txtLeft")->SetText(target);
    UIExp::setSprite(Widget<Image>("content/ZImage(2)/imgLeftTarget"), LeagueView::TargetIcon());
    UIExp::setSprite(Widget<Image>("content/ZImage(1)/imgMiddleTarget"), LeagueView::TargetIcon());
    UIExp::setSprite(Widget<Image>("content/ZImage/imgRight"), contest.RulePicture());
}

}  // namespace bellhop
