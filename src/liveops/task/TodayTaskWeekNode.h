#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bellhop {

class Image;
struct GiftPackConf;

/// One step of the ladder of gifts that full days of tasks climb.
class TodayTaskWeekNode : public Component {
public:
    /// A gift of several items is drawn as `chestIcon`.
    void SetData(int date, const std::string& chestIcon);
    bool ShowsChest() const;
    /// Lets the day's bar grow to the share of tasks that are claimed.
    void GrowBar(Action done);
    bool BarIsFull() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ShowGift(const std::string& chestIcon);
    void OnClickReward();

    Image* bar_ = nullptr;
    const GiftPackConf* gift_ = nullptr;
    Tween growth_;
};

}  // namespace bellhop
