#pragma once

#include "liveops/battlepass/windows/BattlePassChildBase.h"

namespace bellhop {

/// A panel that stands in for the main one, and brings it back when it closes.
class BattlePassSidePanel : public BattlePassChildBase {
public:
    void Hide() override;
};

/// How points are earned.
class BattlePassHelp : public BattlePassSidePanel {
public:
    void Show() override;
};

/// How the pass works.
class BattlePassRule : public BattlePassSidePanel {
public:
    void Hide() override;
};

/// The level packs.
class BattlePassBuyLv : public BattlePassSidePanel {
public:
    void Show() override;

private:
    void CacheComponent() override;
    void OnBuyGold() override { Hide(); }
};

}  // namespace bellhop
