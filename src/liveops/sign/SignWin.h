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
    void OnHide() override;

private:
    /// Fills the calendar and the button's label; again when midnight passes while it shows.
    void ShowDays();
    void OnClickSign();

    std::vector<SignCellScript*> cells_;
};

}  // namespace bellhop
