/*
 * Passes window moments on to the guide as conditions, together with the window's name.
 */
#include "app/wiring/Wiring.h"
#include "hub/guide/GuideCompontent.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

void ReportToGuide(WindowMoment moment, const std::string& winName) {
    // Any moment other than Show and ShowEnd is reported as OnWinHide, and so would be a newly
    // added one.
    const GuideCondition condition = moment == WindowMoment::Show      ? GuideCondition::OnWinShow
                                     : moment == WindowMoment::ShowEnd ? GuideCondition::OnWinShowEnd
                                                                       : GuideCondition::OnWinHide;
    GuideCompontent::Instance().AttachCondition(condition, winName);
}

}  // namespace

void WireGuide() {
    WindowMgr::Instance().onMoment.Add({kUnowned, ReportToGuide});
}

}  // namespace bellhop
