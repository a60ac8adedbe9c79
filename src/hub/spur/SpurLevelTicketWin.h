#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Sells a spur ticket for diamonds or for a video.
class SpurLevelTicketWin : public WindowBase {
public:
    SpurLevelTicketWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnAdBack(bool result) override;

private:
    void OnClickShop();
    void OnClickFree();
    void GrantTicket();
};

}  // namespace bellhop
