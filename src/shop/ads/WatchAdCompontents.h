#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/core/ZProperty.h"
#include "framework/time/DateTime.h"

namespace bellhop {

struct GiftPackConf;

/// The video ladder: each video of the day pays the next of a list of packs, and at midnight the list starts again.
/// Its last gift changes with the number of days on which the player has climbed it to the top.
class WatchAdCompontents : public Singleton<WatchAdCompontents> {
public:
    /// Keeps the countdown and notices midnight. The ladder's window drives it.
    void FixedUpdate() override;
    /// Starts a new day if the old one is over.
    void CheckUpdateProgress();

    int StepCount() const { return static_cast<int>(watchAdRewardConfigs_.size()); }
    /// The next step to be paid, from 0.
    int CurProgress() const { return curProgress_; }
    bool Complete() const { return curProgress_ >= StepCount(); }
    /// Null past the end.
    const GiftPackConf* GetWatchAdRewardConfig(int index) const;

    /// Grants and shows the next step; false when none is left.
    bool GetReward();

    /// The time until the list starts again.
    ZProperty<std::string> refreshTime;
    Signal<> onNewDay;

private:
    void Init() override;
    void BuildSteps();
    void SetCurProgress(int progress);

    std::vector<const GiftPackConf*> watchAdRewardConfigs_;
    int curProgress_ = 0;
    std::optional<DateTime> nextRefreshTime_;
};

}  // namespace bellhop
