#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Introduces the very first saving pot by dropping its first diamonds in, and closes by itself.
class SavingPotGetDiamondWin : public WindowBase {
public:
    SavingPotGetDiamondWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void OnShow() override;
    void OnHideAniComplate() override;
};

}  // namespace bellhop
