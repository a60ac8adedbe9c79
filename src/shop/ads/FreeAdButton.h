/*
 * Opens the window named WinName::Ad on a click and, on a refresh, shows the icon of a fixed
 * prefab path.
 */
#pragma once

#include "hub/feature/FeatureButton.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

/// The hub's button of the video ladder.
class FreeAdButton : public FeatureButton {
public:
    using FeatureButton::FeatureButton;

    void OnClick() override { WindowMgr::Instance().OpenWin(WinName::Ad); }
    void Refresh() override { button.ShowIcon("Assets/Prefabs/Windows/Main/FreeAdIcon.prefab"); }
};

}  // namespace bellhop
