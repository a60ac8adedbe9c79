#pragma once

#include "level/windows/LevelTargetCom.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

/// Shows what was missed in a lost spur level, and offers a video that keeps the road from falling back.
class SpurLevelFailWin : public WindowBase {
public:
    SpurLevelFailWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnClickClose() override;
    void OnAdBack(bool result) override;

private:
    void OnClickAd();

    LevelTargetCom levelTargetCom_;
};

}  // namespace bellhop
