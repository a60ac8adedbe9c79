#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/time/TimerData.h"
#include "ui/window/ShieldHold.h"

namespace bellhop {

class Image;
class Label;
class PassLevelReward;
struct PassGiftGroup;

/// The main window's bar towards the next gift. It keeps the progress that it last showed, so that the player sees it
/// grow after a victory.
class PassLevelRewardProgress : public Component {
public:
    /// Catches up with the victories since it was last asked. True when that ends at a gift, whose window will follow.
    bool HasComplateProgress();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int PassedNow() const;
    void ReadGroup();
    void UpdateGiftBags();
    /// Shows the progress as it stands, going on to the next group after a complete one.
    void RefreshProgress();
    void ShowCount();
    void ShowFill();
    void OnFilled();
    void OnGetAniEnd(PassLevelReward& marker);

    Image* imgProgress_ = nullptr;
    Label* txtProgress_ = nullptr;
    /// The group's last gift first.
    std::vector<PassLevelReward*> giftBags_;
    const PassGiftGroup* group_ = nullptr;
    int lastHotelId_ = 0;
    /// The levels of the group that are shown as passed.
    int lastProgress_ = 0;
    /// Seconds of fill still to run: one for each level that the bar is behind.
    float progressChangeTime_ = 0;
    /// Held from the start of a fill that ends at a gift until its window opens.
    ShieldHold shield_;
    TimerData openTimer_;
    TimerData refreshTimer_;
};

}  // namespace bellhop
