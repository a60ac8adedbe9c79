#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// Covers the screen while a switch between the main road and the spur road loads another hotel, and then opens the
/// window of the road arrived on. Argument: "maintospur" or "spurtomain".
class ChapterChangeWin : public WindowBase {
public:
    ChapterChangeWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

    void Init(std::string_view name, Node& uiRoot) override;

protected:
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;

private:
    void OnLevelLoaded();
    void HideWhenReady();

    bool betweenRoads_ = false;
    bool levelloaded_ = false;
    bool showAniEnd_ = false;
};

}  // namespace bellhop
