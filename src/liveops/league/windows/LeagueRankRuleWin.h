#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Explains ranks, promotion and demotion.
class LeagueRankRuleWin : public WindowBase {
public:
    LeagueRankRuleWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnClickClose() override;
};

}  // namespace bellhop
