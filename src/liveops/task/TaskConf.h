#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TableManager.h"
#include "liveops/task/TaskType.h"

namespace bellhop {

/// A daily task or an achievement: a row of the table "task".
struct TaskConf {
    enum class Kind { None, Achievement, Daily };

    static constexpr int kStars = 3;

    void SetProperty(TableRow& row);

    /// Whether progress of that kind, reported with that data, counts towards this task.
    bool Counts(TaskType taskType, int data) const;

    int id = 0;
    std::string name;
    /// The string of its description, which takes the threshold.
    int des = 0;
    Kind type = Kind::None;
    TaskType mathtype = TaskType::None;
    std::vector<int> param;
    /// The thresholds: one for a daily task, one for each star of an achievement.
    std::vector<int> num;
    /// A daily task pays all of these; an achievement pays one for each star.
    std::vector<int> reward;
    std::vector<int> rewardnum;
    /// The main level from which it is offered; 0 for always.
    int unlockmission = 0;
    std::string icon;
    int weight = 0;
};

/// The daily tasks and the achievements.
class TaskConfMgr : public TableManager<TaskConf, TaskConfMgr> {
public:
    std::string_view TableName() const override { return "task"; }

    const std::vector<const TaskConf*>& DailyConfs() const { return dailyConfs_; }
    const std::vector<const TaskConf*>& MainConfs() const { return mainConfs_; }

protected:
    void Init() override;

private:
    std::vector<const TaskConf*> dailyConfs_;
    std::vector<const TaskConf*> mainConfs_;
};

}  // namespace bellhop
