#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Shows where the contest has left the player on the ladder.
class LeagueEndWin : public WindowBase {
public:
    LeagueEndWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;
    void OnHideAniComplate() override;

private:
    /// The height of the row of badges at which that tier is in the light.
    float HeightFor(int tier) const;

    Node* tranIconsRoot_ = nullptr;
};

}  // namespace bellhop
