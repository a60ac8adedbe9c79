#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

class ZScrollView;

/// Lists the achievements, those with a star to claim first.
class AchievementWin : public WindowBase {
public:
    AchievementWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnClickClose() override;

private:
    void ShowList();

    ZScrollView* list_ = nullptr;
};

}  // namespace bellhop
