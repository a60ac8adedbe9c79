#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class Image;
class Label;
class StreakGiftScript;

/// Today's win streak and its milestones. With the argument `true` it stands between a lost level and the hub, and
/// offers to keep the broken streak.
class WinStreakWin : public WindowBase {
public:
    WinStreakWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickClose() override;
    void OnAdBack(bool result) override;
    void SecondsUpdate() override;

private:
    void RefreshWin();
    void ShowTexts();
    void ShowButtons();
    void ShowMilestones();
    void ShowCount(float count);
    /// Moves a node along the bar to where that count lies.
    void PlaceAt(Node& node, int count) const;

    void OnActivityOpen(const Args& args);
    void OnClickPlay();
    void OnClickPayToKeep();
    void OnExChanged(bool exchanged, int gold);
    void OnContinue();

    Image* imgProgress_ = nullptr;
    Node* objCtn_ = nullptr;
    Button* btnPlay_ = nullptr;
    std::vector<StreakGiftScript*> gifts_;
    Tween refill_;
    /// Opened on the way out of a lost level.
    bool failOpen_ = false;
    /// The streak is broken and can still be kept.
    bool offering_ = false;
};

}  // namespace bellhop
