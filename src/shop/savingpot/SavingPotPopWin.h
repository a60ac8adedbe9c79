#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// The rules of the saving pot, with the time that it has left.
class SavingPotPopWin : public WindowBase {
public:
    SavingPotPopWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void SecondsUpdate() override;
};

}  // namespace bellhop
