#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class ClipPlayer;

/// A panel of the pass window. It opens and closes like a pop-up, but the window manager knows nothing of it.
class BattlePassChildBase : public Component {
public:
    virtual void Show();
    virtual void Hide();

protected:
    /// Binds the widgets; an override calls this first.
    virtual void CacheComponent();
    virtual void OnClickClose() { Hide(); }
    /// A payment has ended, well or not, while the panel is on show.
    virtual void OnBuyGold() {}

private:
    void OnCreate() final { CacheComponent(); }
    void OnPayEnd();
    void OnAniComplate();

    ClipPlayer* clips_ = nullptr;
    bool isShow_ = false;
};

}  // namespace bellhop
