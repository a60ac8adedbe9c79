#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// The way to the contest's ticket: the score so far, and a button that plays or claims.
class GatherWin : public WindowBase {
public:
    GatherWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void SecondsUpdate() override;

private:
    void OnClickPlay();
    void OnClickGift();

    /// The panel of the contest's target.
    Node* panel_ = nullptr;
};

}  // namespace bellhop
