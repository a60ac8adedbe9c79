#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Hands the come-back gift over. Taking it is the only way out.
class ComeBackRewardWin : public WindowBase {
public:
    ComeBackRewardWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void OnClickGet();
};

}  // namespace bellhop
