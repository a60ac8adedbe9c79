/*
 * Feeds progress to the daily tasks and the achievements, and pays for the achievements' stars.
 * TaskComplate adds to the matching tasks of both lists, saves them at once and asks for a red dot
 * check where something matched. OnReceived marks and saves a star, pays it, tells the cells and
 * sorts the list again. The list is rebuilt from the table and the save, so progress has to be
 * saved before UpdateMainTask runs.
 */
#include "liveops/task/TaskComponent.h"

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "liveops/task/TaskConf.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/reddot/RedPointCompontents.h"

namespace bellhop {

namespace {

/// The groups of the achievement list, from top to bottom.
enum class Standing { Claimable, UnderWay, NotBegun, Finished };

Standing StandingOf(const Task& task) {
    if (task.Done()) {
        return Standing::Finished;
    }
    // This comes before the look at num, because a claimable task usually has progress too and
    // would otherwise land under way.
    if (task.Claimable()) {
        return Standing::Claimable;
    }
    return task.num > 0 ? Standing::UnderWay : Standing::NotBegun;
}

void ReportStar(const TaskConf& row, int star) {
    const int item = row.reward[star];
    const int count = row.rewardnum[star];
    const StatsProperties reward{{"item_id", item}, {"item_num", count}};
    DataCollectMgr& analytics = DataCollectMgr::Instance();
    // Stars count from 0 in the code but from 1 in the report.
    analytics.CollectStats(DataCollectKey::GetAchievement, {{"achievement_star", star + 1},
                                                            {"achievement_id", row.id},
                                                            {"achievement_name", row.name},
                                                            {"get_item_info", StatsValue::Records{reward}}});
    analytics.CollectResourceGet(item, count, "成就", "成就_" + row.name);
}

}  // namespace

void TaskComponent::InitData() {
    InitDailyTasks();
    UpdateMainTask();
}

void TaskComponent::TaskComplate(TaskType taskType, int data, int num) {
    // Progress made after midnight belongs to the new day's tasks.
    CheckDailyTaskOverTime();
    if (MatchTask(mainTask_, taskType, data, num)) {
        RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::Achievement);
    }
    if (MatchTask(todayTasks_, taskType, data, num)) {
        RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::TodayTask);
    }
}

void TaskComponent::OnLevelGold(int gold) {
    // The same gold is fed twice, as two kinds of progress: once for the current hotel and once as
    // currency gained.
    TaskComplate(TaskType::EarnGoldInHotel, LevelCompontents::Instance().CurChapter(), gold);
    TaskComplate(TaskType::GainCurrency, ItemId::Gold, gold);
}

bool TaskComponent::MatchTask(std::vector<Task>& tasks, TaskType taskType, int data, int num) {
    bool matched = false;
    for (Task& task : tasks) {
        if (task.conf->Counts(taskType, data)) {
            task.num = Counts::Add(task.num, num);
            // Both lists save under the same key by id, so a daily task and an achievement must
            // not share an id.
            DataUtils::SaveData(PlayerPrefsKey::MAINTASKNUM, task.conf->id, task.num);
            matched = true;
        }
    }
    return matched;
}

bool TaskComponent::CheckTaskUnLock(const TaskConf& row) {
    // An unlockmission of 0 means that the task is open from the start.
    return row.unlockmission == 0 || LevelCompontents::Instance().IsUnlockLevel(row.unlockmission);
}

void TaskComponent::UpdateMainTask() {
    // The entries are replaced, so no reference to a Task from this list may be kept across the
    // call.
    mainTask_.clear();
    for (const TaskConf* row : TaskConfMgr::Instance().MainConfs()) {
        if (CheckTaskUnLock(*row)) {
            mainTask_.push_back(Task::Load(*row));
        }
    }
}

void TaskComponent::MainTaskSort() {
    // The order of the Standing values is the sort order. The sort is stable, so tasks of the same
    // standing keep their places.
    std::ranges::stable_sort(mainTask_, {}, StandingOf);
    EvtManager::Instance().DispatchEvent(EvtName::OnUpdateAchievement);
}

void TaskComponent::OnReceived(int id) {
    const auto task = std::ranges::find(mainTask_, id, [](const Task& entry) { return entry.conf->id; });
    if (task == mainTask_.end()) {
        return;
    }
    // The claim is checked here again, since it arrives only after the cell's animation. An id
    // that is no longer claimable pays nothing.
    if (const std::optional<int> next = task->NextStar(); next && task->Claimable()) {
        // The row and the star are taken out now, because the sort below moves the tasks and the
        // iterator may then point at another one. ReportStar still needs both.
        const TaskConf& row = *task->conf;
        const int star = *next;
        task->MarkStar(star);
        if (row.reward[star] != 0) {
            // The star is saved before the reward is added.
            task->Save();
            ItemComponent::Instance().AddItemNum(row.reward[star], row.rewardnum[star]);
            // This must come before the sort, as the cell finds its achievement again by its old
            // index.
            EvtManager::Instance().DispatchEvent(EvtName::OnReceivedTaskReward, {id});
            MainTaskSort();
            ReportStar(row, star);
        }
    }
    // The dot is checked even when nothing was paid.
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::Achievement);
}

std::optional<bool> TaskComponent::AnyStarClaimable() const {
    if (mainTask_.empty()) {
        return std::nullopt;
    }
    return std::ranges::any_of(mainTask_, &Task::Claimable);
}

}  // namespace bellhop
