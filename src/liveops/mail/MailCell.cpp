/*
 * Fills one row of the mail list: OnShow takes the mail at the row's index from the inbox and sets
 * its heading and read marks, and a tap passes that mail to the detail window.
 */
#include "liveops/mail/MailCell.h"

#include "engine/controls/Button.h"
#include "engine/ui/Label.h"
#include "liveops/mail/MailCompontent.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void MailCell::CacheComponents() {
    heading_ = {node().Require<Label>("txtTop"), node().Require<Label>("txtTime"), &node().At("itemArea/objItems")};
    objMask_ = &node().At("objMask");
    objUnread_ = &node().At("objUnread");
    node().Require<Button>()->onClick.Add({this, &MailCell::OnClick});
}

void MailCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    const MailCompontent& inbox = MailCompontent::Instance();
    // A deletion shortens the inbox a moment before the list is refilled.
    if (idx >= std::ssize(inbox.acceptMail())) {
        return;
    }
    // A copy, because receiving or deleting a mail moves the inbox's entries while this row is on
    // screen.
    curData_ = inbox.acceptMail()[static_cast<std::size_t>(idx)];
    heading_.Show(curData_);
    objMask_->SetActive(inbox.IsRead(curData_));
    objUnread_->SetActive(!inbox.IsRead(curData_));
}

void MailCell::OnClick() {
    WindowMgr::Instance().OpenWin(WinName::MailDetail, {curData_});
}

}  // namespace bellhop
