#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Weak.h"
#include "framework/time/TimerData.h"
#include "liveops/battlepass/windows/BattlePassChildBase.h"
#include "ui/window/ShieldHold.h"

namespace bellhop {

class BattlePassTrack;

/// The pass's main panel: points, time and the rewards, and the way to the other panels.
class BattlePassMain : public BattlePassChildBase {
public:
    /// The first show, and every later one.
    void Show() override;
    void Refresh();
    /// Gives way to a side panel or to the gold offer, by its WinName; any other name does nothing.
    void ShowChild(std::string_view name);
    /// Stops the countdown and releases the side panels.
    void Destory();

private:
    void CacheComponent() override;
    void OnClickClose() override;
    void OnBuyGold() override { SetBaseData(); }

    void OnClickGold();
    void OnClickRule();
    void OnClickScore();
    void OnClickBuyLv();
    void LoadChild(const std::string& name);
    void OnChildLoad(const std::string& name, Node* obj);
    void SetBaseData();
    void UpdateTime();
    /// Opens the notice if the season is over.
    void ShowEndWin();
    /// Whether the season that this panel was opened for is over; the next may have begun at once.
    bool SeasonOver() const;

    BattlePassTrack* track_ = nullptr;
    int season_ = 0;
    TimerData timerData_;
    std::map<std::string, Weak<BattlePassChildBase>> sidePanels_;
    ShieldHold loading_;
};

}  // namespace bellhop
