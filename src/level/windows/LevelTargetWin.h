#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class Image;
class Label;

/// The banner that names the level's target and rules, and then lets the level begin. Argument: whether this is a
/// retry.
class LevelTargetWin : public WindowBase {
public:
    LevelTargetWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;

private:
    void DelayEnd() const;

    Image* imgTargetIcon_ = nullptr;
    Label* txtDes_ = nullptr;
    Node* objLine_ = nullptr;
    bool isRetry_ = false;
    bool showAniEnd_ = false;
    /// Hides the banner and then, started again, hands over to the level.
    TimerData timer_;
};

}  // namespace bellhop
