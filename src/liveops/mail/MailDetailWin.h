/*
 * Declares the pop-up for one mail. It works on its own copy, curData_, so changes to the inbox do
 * not alter what it shows, and CacheComponent must have set the pointers before ShowState runs.
 */
#pragma once

#include "liveops/mail/MailHeading.h"
#include "liveops/mail/MailRecords.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

/// One mail, with its items. Argument: its MailData.
class MailDetailWin : public WindowBase {
public:
    MailDetailWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;

private:
    void ShowState();
    void OnClickGet();
    void OnClickDel();

    MailData curData_;
    MailHeading heading_;
    Label* txtDes_ = nullptr;
    Node* objGet_ = nullptr;
    Node* objDel_ = nullptr;
    Node* zsvItemList_ = nullptr;
};

}  // namespace bellhop
