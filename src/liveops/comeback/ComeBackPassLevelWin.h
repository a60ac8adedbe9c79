#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// The come-back challenge: how far it has come, and the way to its next level or to its reward.
class ComeBackPassLevelWin : public WindowBase {
public:
    ComeBackPassLevelWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void ShowProgress(int won, int total);
    void OnClickGet();
    void OnClickShowGifts();
};

}  // namespace bellhop
