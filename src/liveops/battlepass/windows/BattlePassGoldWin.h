/*
 * Sets up the gold offer as a pop-up that is disposed of after hiding.
 */
#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Offers the season's gold track.
class BattlePassGoldWin : public WindowBase {
public:
    BattlePassGoldWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHideAniComplate() override;

private:
    // Hides the offer if the first argument is true.
    void OnPayEnd(const Args& args);
};

}  // namespace bellhop
