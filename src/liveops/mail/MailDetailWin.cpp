/*
 * Shows one mail with its text, its items and a button to take or delete it. OnShow reads the mail
 * from the window's arguments and draws it through ShowState. A successful receipt ends in the
 * OnRecevedMail event, which runs ShowState again and swaps the buttons.
 */
#include "liveops/mail/MailDetailWin.h"

#include <algorithm>

#include "engine/controls/Button.h"
#include "engine/controls/ScrollArea.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/mail/MailCompontent.h"
#include "ui/popups/UIUtils.h"

namespace bellhop {
namespace {

/// More items than this scroll.
constexpr int kItemsInView = 6;

}  // namespace

void MailDetailWin::CacheComponent() {
    WindowBase::CacheComponent();
    zsvItemList_ = Child("content/zsvItemList");
    heading_ = {Widget<Label>("content/txtTop"), Widget<Label>("content/txtTime"),
                &zsvItemList_->At("Viewport/Content")};
    txtDes_ = Widget<Label>("content/letter/Viewport/txtDes");
    objGet_ = &BindButton("content/objGet", {this, &MailDetailWin::OnClickGet})->node();
    objDel_ = &BindButton("content/objDel", {this, &MailDetailWin::OnClickDel})->node();
    BindClose();
}

void MailDetailWin::AddListener() {
    AddListen(EvtName::OnRecevedMail, {this, &MailDetailWin::ShowState});
}

void MailDetailWin::OnShow() {
    WindowBase::OnShow();
    curData_ = winDatas.Get<MailData>(0);
    txtDes_->SetText(UIUtils::BreakingSpace(StringConfMgr::GetLanguage(curData_.des)));
    ShowState();
    // The window may still be scrolled from the mail it showed before.
    for (ScrollArea* area : Transform().GetAllBelow<ScrollArea>()) {
        area->SetOffset(0);
    }
    // Opening a mail without items is enough to read it; the event from Receve then brings up the
    // delete button.
    if (curData_.itemIds.empty()) {
        MailCompontent::Instance().Receve(curData_);
    }
}

void MailDetailWin::ShowState() {
    const int items = heading_.Show(curData_);
    const float itemWidth = heading_.objItems->Child(0).Size().x;
    // With items 100 wide, four make the list 400 wide, and nine keep it at 600 and scroll.
    zsvItemList_->SetSize({itemWidth * static_cast<float>(std::min(items, kItemsInView)), zsvItemList_->Size().y});
    const bool read = MailCompontent::Instance().IsRead(curData_);
    objGet_->SetActive(!read);
    objDel_->SetActive(read);
}

void MailDetailWin::OnClickGet() {
    MailCompontent::Instance().Receve(curData_);
}

void MailDetailWin::OnClickDel() {
    MailCompontent::Instance().Del(curData_);
    Hide();
}

}  // namespace bellhop
