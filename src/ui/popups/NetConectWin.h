#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;

/// Covers the screen while the game waits for the host or the backend. Argument: the id of its text.
class NetConectWin : public WindowBase {
public:
    NetConectWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    Label* txtDes_ = nullptr;
};

}  // namespace bellhop
