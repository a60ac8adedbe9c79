#pragma once

#include <vector>

#include "framework/time/DateTime.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;
class TodayTaskNode;
class TodayTaskWeekNode;

/// The day's three tasks, and the ladder of seven gifts.
class TodayTaskWin : public WindowBase {
public:
    TodayTaskWin() : WindowBase(WinType::Pop) {}

protected:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

private:
    void ShowTasksLeft();
    void ShowLadder();
    void OnRecivedDailyTask(const Args& args);
    void OnRewardLanded();
    void OnLadderBarGrown();

    std::vector<TodayTaskNode*> todayTaskNodes_;
    std::vector<TodayTaskWeekNode*> todayTaskWeekNodes_;
    Label* txtTime_ = nullptr;
    /// The ladder's step when the window was shown; the day's last claim moves the model's on.
    int curDay_ = 0;
    /// The end of the day whose tasks are shown.
    DateTime shownDayEnd_;
};

}  // namespace bellhop
