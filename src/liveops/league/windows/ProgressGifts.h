#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bellhop {

class Image;
class ProgressGift;

/// The bar of the collective goals. It only shows the rewards; LeagueCompontent grants them.
class ProgressGifts : public Component {
public:
    /// Sets a marker at each goal, and the bar at `cur`.
    void Init(const std::vector<int>& progress, const std::vector<std::string>& gifts, int cur);
    /// Fills the bar up to `cur`, opens the chests that it passes, and then shows what they held.
    void UpdateGress(int cur);
    /// Ends the fill at once and shows what its chests held; `then` runs once that has been seen, or at once when
    /// there is nothing to show.
    void FinishNow(Action then);

private:
    void OnCreate() override;
    void Fill(float value);
    void OpenReached();
    void ShowRewards(Action then = {});

    Image* imgGress_ = nullptr;
    std::vector<ProgressGift*> objGifts_;
    /// The markers that the bar has passed, and whose rewards are still to be shown.
    std::vector<ProgressGift*> curComplateGress_;
    int totalGress_ = 1;
    float shown_ = 0;
    /// Where the fill is bound.
    float target_ = 0;
    Tween stage_;
};

}  // namespace bellhop
