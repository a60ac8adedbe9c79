#pragma once

#include "level/windows/LevelTargetCom.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;

/// Shows what was missed in a lost level of the main road, and offers a retry, the upgrades or the way to the hub.
class FailWin : public WindowBase {
public:
    FailWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void OnClickReplay();
    void OnClickCloseRePlay();
    void OnClickBtnUpgrade();

    Label* txtFailCountTip_ = nullptr;
    LevelTargetCom levelTargetCom_;
};

}  // namespace bellhop
