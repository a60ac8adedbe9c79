/*
 * Reads the task table and sorts its rows into daily tasks and achievements. A row that lacks
 * thresholds or rewards loses its kind while it is read, so Init leaves it out of both lists and
 * users of the lists can take the first entries unchecked.
 */
#include "liveops/task/TaskConf.h"

#include <algorithm>

#include "framework/core/ParseText.h"

namespace bellhop {

namespace {

constexpr std::string_view kTaskTypePrefix = "Task";

constexpr TaskType kTypesWithData[] = {TaskType::ServeNeed,       TaskType::UseItem,         TaskType::GainCurrency,
                                       TaskType::SpendOnUpgrades, TaskType::EarnGoldInHotel, TaskType::WinLevelInHotel};

}  // namespace

bool ParseValue(std::string_view text, TaskType& value) {
    const auto number =
        text.starts_with(kTaskTypePrefix) ? ParseNumber<int>(text.substr(kTaskTypePrefix.size())) : std::nullopt;
    // "Task9" gives 9, while "9", "Task0" and "Task18" are refused and leave value untouched.
    if (!number || *number < static_cast<int>(TaskType::ServeNeed) || *number > static_cast<int>(TaskType::Pay)) {
        return false;
    }
    value = static_cast<TaskType>(*number);
    return true;
}

void TaskConf::SetProperty(TableRow& row) {
    row.Read(id, Localized{name}, des, type, mathtype, param, num, reward, rewardnum, unlockmission, icon, weight);
    const std::size_t needed = type == Kind::Achievement ? kStars : 1;
    if (type != Kind::None && (num.size() < needed || reward.size() < needed || reward.size() != rewardnum.size())) {
        row.Fail("a task needs a threshold, a reward and its amount, and an achievement three of each");
        type = Kind::None;
    }
}

bool TaskConf::Counts(TaskType taskType, int data) const {
    if (taskType != mathtype) {
        return false;
    }
    // For the kinds listed above, only the first parameter is compared, and a task without one
    // counts nothing.
    return std::ranges::count(kTypesWithData, taskType) == 0 || (!param.empty() && param.front() == data);
}

void TaskConfMgr::Init() {
    TableManager::Init();
    for (const TaskConf& row : rows_) {
        if (row.type == TaskConf::Kind::Daily) {
            // The lists point into rows_, which must not be moved or resized afterwards.
            dailyConfs_.push_back(&row);
        } else if (row.type == TaskConf::Kind::Achievement) {
            mainConfs_.push_back(&row);
        }
    }
}

}  // namespace bellhop
