#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class LeagueRankList;
class ProgressGifts;

/// The ranking and the collective goals. After the end its only way out is to claim the rank's reward.
class LeagueRankWin : public WindowBase {
public:
    LeagueRankWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void SecondsUpdate() override;

private:
    void ShowCollective();
    void OnRobotUpdate(const Args& args);
    void OnClickRule();
    void OnClickPlay();

    LeagueRankList* list_ = nullptr;
    ProgressGifts* progressGifts_ = nullptr;
    Button* btnPlay_ = nullptr;
    /// What the window leads to, once the rewards that its bar still had to show have been seen.
    Action afterHide_;
};

}  // namespace bellhop
