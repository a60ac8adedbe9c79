/*
 * Shows the accepted mail as a scrolling list, or an empty notice when there is none. The list is
 * filled on each showing and again when the mail detail window hides. The close button hides the
 * window first and then has the mail statuses uploaded.
 */
#include "liveops/mail/MailListWin.h"

#include "framework/events/EvtName.h"
#include "liveops/mail/MailCompontent.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/scroll/ZScrollView.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void MailListWin::CacheComponent() {
    WindowBase::CacheComponent();
    zsvMailList_ = Widget<ZScrollView>("content/zsvMailList");
    objNull_ = Child("content/objNull");
    BindClose();
}

void MailListWin::AddListener() {
    AddListen(EvtName::OnWinHide, {this, &MailListWin::OnWinHide});
}

void MailListWin::OnShow() {
    WindowBase::OnShow();
    FillList();
}

void MailListWin::FillList() {
    const auto count = static_cast<int>(MailCompontent::Instance().acceptMail().size());
    objNull_->SetActive(count == 0);
    zsvMailList_->Init(count);
}

// Other windows are told apart by the name in the first argument. The refill lets the rows and the
// empty notice follow what was done in the detail window.
void MailListWin::OnWinHide(const Args& args) {
    if (args.Get<std::string>(0) == WinName::MailDetail) {
        FillList();
    }
}

void MailListWin::OnClickClose() {
    Hide();
    MailCompontent::Instance().UpLoadMailStatus();
}

void MailListWin::OnHide() {
    WindowBase::OnHide();
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::Mail);
}

void MailListWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    WindowMgr::Instance().DisposWin(WinName::MailDetail);
}

}  // namespace bellhop
