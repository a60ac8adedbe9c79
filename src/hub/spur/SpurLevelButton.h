#pragma once

#include "hub/feature/FeatureButton.h"
#include "level/progress/LevelCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

/// The main window's way on to the spur road.
class SpurLevelButton : public FeatureButton {
public:
    using FeatureButton::FeatureButton;

    void OnClick() override {
        WindowMgr::Instance().CloseWin(WinName::Main);
        LevelCompontents::Instance().ChangeSpurLevel(true);
    }
};

}  // namespace bellhop
