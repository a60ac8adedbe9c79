#pragma once

#include <vector>

#include "ui/window/WindowBase.h"

namespace bellhop {

/// The ladder of tiers, with the player's place on it and the day's target.
class LeagueMatchWin : public WindowBase {
public:
    LeagueMatchWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

private:
    void OnClickRule();

    /// From the highest tier down.
    std::vector<Node*> imgRanks_;
};

}  // namespace bellhop
