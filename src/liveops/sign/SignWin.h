#pragma once

#include <vector>

#include "ui/window/WindowBase.h"

namespace bellhop {

class SignCellScript;

/// The sign-in calendar.
class SignWin : public WindowBase {
public:
    SignWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void OnClickSign();

    std::vector<SignCellScript*> cells_;
};

}  // namespace bellhop
