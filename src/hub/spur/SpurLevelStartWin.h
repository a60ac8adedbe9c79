#pragma once

#include "level/windows/LevelStartWin.h"

namespace bellhop {

/// The pop-up that starts a level of the spur road, for a ticket.
class SpurLevelStartWin : public LevelStartWin {
protected:
    void OnShow() override;
    int LevelNumber() const override;
    bool EnterLevel() override;
    std::string_view BoosterReason() const override { return "支线场外道具"; }
};

}  // namespace bellhop
