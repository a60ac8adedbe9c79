#pragma once

#include <optional>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"
#include "liveops/task/Task.h"
#include "liveops/task/TaskType.h"

namespace bellhop {

struct GiftPackConf;

/// The feed of all progress, and the two lists that it advances: the day's tasks and the achievements.
class TaskComponent : public Singleton<TaskComponent> {
public:
    static constexpr int kDailySlots = 3;
    static constexpr int kLadderSteps = 7;

    void InitData();

    /// Adds `num` to every task that counts this kind of progress.
    void TaskComplate(TaskType taskType, int data = 1, int num = 1);
    /// Feeds gold that a level of the current hotel has paid.
    void OnLevelGold(int gold);

    static bool CheckTaskUnLock(const TaskConf& row);

    // Achievements.

    /// In display order.
    const std::vector<Task>& MainTask() const { return mainTask_; }
    /// Builds the list again, in table order, with what has been unlocked since.
    void UpdateMainTask();
    /// Orders the list: claimable, under way, not begun, finished.
    void MainTaskSort();
    /// Claims the next star of an achievement, if it has been reached.
    void OnReceived(int id);
    /// The red dot; nothing while there are no achievements.
    std::optional<bool> AnyStarClaimable() const;

    // Daily tasks.

    /// Null for a slot that is empty, as all are until the feature opens.
    const Task* GetTodayTasks(int index) const;
    /// How many of today's tasks have been claimed.
    int GetCompleteProgress() const;
    bool AllClaimed() const { return GetCompleteProgress() == kDailySlots; }
    /// The red dot.
    bool CheckDailyComplateStatus() const;
    /// Claims a task; the day's last one also pays the ladder's gift.
    void OnReceivedTodayTask(int index);

    /// Draws another task for a slot.
    void UpdateDailyTask(int index);
    /// Draws a new day.
    void UpdateAllDailyTask();
    /// Draws a new day if the last one is over. It runs every step, in the hub and in a level, so a day ends at
    /// midnight whether or not the game is restarted.
    void CheckDailyTaskOverTime();
    /// Seconds until it is.
    int GetOverTime() const;
    /// When the current day's tasks end.
    DateTime DayEnd() const { return nexttime_; }

    /// The step of the ladder whose gift comes next.
    int Weekday() const { return weekday_; }
    /// Null when the tables have no pack for that step.
    static const GiftPackConf* LadderGift(int step);

    /// The step of the queue of windows that open by themselves.
    bool AutoOpenDailyTask();

private:
    static bool MatchTask(std::vector<Task>& tasks, TaskType taskType, int data, int num);

    void InitDailyTasks();
    bool LoadTodayTasks();
    const TaskConf* DrawDailyRow() const;
    void SaveTodayIds() const;
    void ClimbLadder();

    std::vector<Task> mainTask_;
    std::vector<Task> todayTasks_;
    int weekday_ = 0;
    DateTime nexttime_;
};

}  // namespace bellhop
