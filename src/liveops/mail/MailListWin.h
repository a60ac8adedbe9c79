/*
 * A pop-up window over the player's mail, disposed of after hiding; its widget pointers are null
 * until CacheComponent has run, so FillList may come only after it.
 */
#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class ZScrollView;

/// The inbox.
class MailListWin : public WindowBase {
public:
    MailListWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;

private:
    void FillList();
    void OnWinHide(const Args& args);

    ZScrollView* zsvMailList_ = nullptr;
    Node* objNull_ = nullptr;
};

}  // namespace bellhop
