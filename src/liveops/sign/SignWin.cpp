/*
 * Shows the week's days and claims today's. The cells are filled when the window shows and again
 * on onNewDay, which it listens to only while it is shown.
 */
#include "liveops/sign/SignWin.h"

#include "engine/ui/Label.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/sign/SignCellScript.h"
#include "liveops/sign/SignComponent.h"
#include "liveops/task/TaskTexts.h"

namespace bellhop {

namespace Text {
constexpr int SignedToday = 10614;
}  // namespace Text

void SignWin::CacheComponent() {
    WindowBase::CacheComponent();
    // A cell's position in this list is the day's index, so the order of the cells in the scene
    // matters.
    cells_ = Child("content")->GetAllBelow<SignCellScript>();
    BindButton("content/btnSign", {this, &SignWin::OnClickSign});
    BindClose();
}

void SignWin::OnShow() {
    WindowBase::OnShow();
    SignComponent::Instance().onNewDay.Add({this, &SignWin::ShowDays});
    ShowDays();
}

void SignWin::OnHide() {
    WindowBase::OnHide();
    // Matches the Add in OnShow; without it the signal would keep calling a window that is hidden.
    SignComponent::Instance().onNewDay.Remove({this, &SignWin::ShowDays});
}

void SignWin::ShowDays() {
    const SignComponent& sign = SignComponent::Instance();
    for (int day = 0; day < std::ssize(cells_); ++day) {
        // A day without a row leaves its cell as it was.
        if (const SignConf* row = sign.GetSignConfByIndex(day)) {
            cells_[day]->SetData(*row);
        }
    }
    Widget<Label>("content/btnSign/Text")
        ->SetText(StringConfMgr::GetLanguage(sign.TodayIsSign() ? Text::SignedToday : Text::ClaimReward));
}

void SignWin::OnClickSign() {
    if (!SignComponent::Instance().TodayIsSign()) {
        // The calendar hides first, since the claim then opens the window with the reward. Once
        // the day is signed a click does nothing.
        Hide();
        SignComponent::Instance().UpdateSignData();
    }
}

}  // namespace bellhop
