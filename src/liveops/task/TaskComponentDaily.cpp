/*
 * Keeps the day's tasks in todayTasks_, in slot order, and moves the gift ladder on when the last
 * of them is claimed. Loading takes the saved ids while their day lasts and otherwise draws every
 * slot anew; CheckDailyTaskOverTime does the same for a day that ends during play. Draws are
 * weighted and exclude whatever todayTasks_ holds at that moment, so the vector must be up to date
 * before each one. A claim marks and saves the task, pays it, climbs the ladder if it was the
 * last, and only then tells the listeners.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "framework/core/ParseText.h"
#include "framework/core/StringUtils.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/DataUtils.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimeUtils.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/state/GlobCompontents.h"
#include "level/inventory/ItemComponent.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/task/TaskConf.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

constexpr std::string_view kSlotSeparator = "-";

bool DailyTasksOpen() {
    return FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::TODAYTASK);
}

// Tasks are compared by the address of their table row, so equal contents in two rows still count
// as two tasks.
bool Holds(const std::vector<Task>& tasks, const TaskConf* row) {
    return std::ranges::find(tasks, row, &Task::conf) != tasks.end();
}

Task Restart(const TaskConf& row) {
    const Task task{&row};
    task.Save();
    return task;
}

}  // namespace

void TaskComponent::InitDailyTasks() {
    todayTasks_.clear();
    if (!DailyTasksOpen()) {
        return;
    }
    weekday_ = DataUtils::GetIntDataWithin(PlayerPrefsKey::TodayTaskDayReward, 0, kLadderSteps - 1);
    // A missing or unreadable time becomes the default DateTime, which counts as past and leads to
    // a fresh draw.
    nexttime_ = TimeUtils::TryParse(DataUtils::GetStringData(PlayerPrefsKey::TodayTaskNextTime)).value_or(DateTime());
    if (nexttime_ <= TimeUtils::GetCurrentTime() || !LoadTodayTasks()) {
        UpdateAllDailyTask();
    }
}

bool TaskComponent::LoadTodayTasks() {
    std::vector<int> ids;
    if (!ParseText(DataUtils::GetStringData(PlayerPrefsKey::TodayTaskIds), ids, kSlotSeparator) || ids.empty()) {
        return false;
    }
    // A short list is filled up with id 0 and a long one is cut, so the loop below can read every
    // slot.
    ids.resize(kDailySlots);
    std::vector<int> lostSlots;
    for (int slot = 0; slot < kDailySlots; ++slot) {
        const TaskConf* row = TaskConfMgr::Instance().Find(ids[slot]);
        // An id that is unknown, not daily or already held by an earlier slot gives its slot up
        // for a new draw.
        if (row && row->type == TaskConf::Kind::Daily && !Holds(todayTasks_, row)) {
            todayTasks_.push_back(Task::Load(*row));
        } else {
            lostSlots.push_back(slot);
        }
    }
    // These are drawn last, so that none can take, and restart, a task that a later slot holds.
    for (const int slot : lostSlots) {
        if (const TaskConf* row = DrawDailyRow()) {
            // Slots are filled in ascending order, so all earlier ones are present and the
            // position is right. If only slot 1 of three was kept, [B] becomes [X, B] and then [X,
            // B, Y]. Once a draw finds nothing, the later ones find nothing either, and no
            // insertion lands past the end.
            todayTasks_.insert(todayTasks_.begin() + slot, Restart(*row));
            SaveTodayIds();
        }
    }
    return true;
}

const TaskConf* TaskComponent::DrawDailyRow() const {
    std::vector<const TaskConf*> candidates;
    int totalWeight = 0;
    for (const TaskConf* row : TaskConfMgr::Instance().DailyConfs()) {
        if (CheckTaskUnLock(*row) && !Holds(todayTasks_, row)) {
            candidates.push_back(row);
            totalWeight += row->weight;
        }
    }
    // With weights 10, 30 and 60, a draw of 25 leaves 15 after the first row and -15 after the
    // second, which is returned. The heavier a row, the more draws end on it.
    int rest = Random::Range(0, totalWeight);
    for (const TaskConf* row : candidates) {
        rest -= row->weight;
        if (rest <= 0) {
            return row;
        }
    }
    return candidates.empty() ? nullptr : candidates.front();
}

// The draw comes before the replacement, while the old task is still held, so a slot does not get
// the same task back unless nothing else is available. An index without a task appends one if
// there is room.
void TaskComponent::UpdateDailyTask(int index) {
    const TaskConf* row = DrawDailyRow();
    if (const Task* held = GetTodayTasks(index)) {
        // With nothing else to draw, the slot starts its own task again.
        todayTasks_[index] = Restart(row ? *row : *held->conf);
    } else if (row && std::ssize(todayTasks_) < kDailySlots) {
        todayTasks_.push_back(Restart(*row));
    }
    SaveTodayIds();
}

void TaskComponent::SaveTodayIds() const {
    // An incomplete set is not written, so the ids saved before stay in place.
    if (std::ssize(todayTasks_) != kDailySlots) {
        return;
    }
    std::vector<int> ids;
    for (const Task& task : todayTasks_) {
        ids.push_back(task.conf->id);
    }
    DataUtils::SaveData(PlayerPrefsKey::TodayTaskIds, StringUtils::ConvertIntListToStr(ids, kSlotSeparator.front()));
}

void TaskComponent::UpdateAllDailyTask() {
    // Each slot is drawn while the later ones still hold their old tasks. From A, B, C, slot 0
    // cannot get B or C, but slot 1 may get A once slot 0 has let it go.
    for (int slot = 0; slot < kDailySlots; ++slot) {
        UpdateDailyTask(slot);
    }
    nexttime_ = TimeUtils::GetDay(1);
    DataUtils::SaveData(PlayerPrefsKey::TodayTaskNextTime, TimeUtils::DateTimeToString(nexttime_));
    // Yesterday's claimable task is gone.
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::TodayTask);
}

void TaskComponent::CheckDailyTaskOverTime() {
    if (nexttime_ <= TimeUtils::GetCurrentTime() && DailyTasksOpen()) {
        UpdateAllDailyTask();
    }
}

int TaskComponent::GetOverTime() const {
    const float seconds = TimeUtils::GetDifferenceOfSeconds(nexttime_, TimeUtils::GetCurrentTime());
    // Before the first draw the end lies further back than an int reaches.
    constexpr float kLongest = 365 * kSecondsPerDay;
    return static_cast<int>(std::clamp(seconds, -kLongest, kLongest));
}

// The pointer leads into the vector and must not be kept across a draw or a reload.
const Task* TaskComponent::GetTodayTasks(int index) const {
    return index >= 0 && index < std::ssize(todayTasks_) ? &todayTasks_[index] : nullptr;
}

int TaskComponent::GetCompleteProgress() const {
    return static_cast<int>(std::ranges::count_if(todayTasks_, &Task::Done));
}

bool TaskComponent::CheckDailyComplateStatus() const {
    return std::ranges::any_of(todayTasks_, &Task::Claimable);
}

void TaskComponent::OnReceivedTodayTask(int index) {
    if (!GetTodayTasks(index) || !todayTasks_[index].Claimable()) {
        return;
    }
    Task& task = todayTasks_[index];
    const TaskConf& row = *task.conf;
    task.MarkStar(0);
    // The claim is marked and saved before anything is paid, and AllClaimed below already counts
    // it.
    task.Save();
    ItemComponent::Instance().AddItems(row.reward, row.rewardnum);
    if (AllClaimed()) {
        ClimbLadder();
    }
    EvtManager::Instance().DispatchEvent(EvtName::OnRecivedDailyTask, {index, row.reward.front()});
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::TodayTask);
}

// The step moves on even if it has no gift. With seven steps, 6 is followed by 0.
void TaskComponent::ClimbLadder() {
    if (const GiftPackConf* gift = LadderGift(weekday_)) {
        gift->Grant();
    }
    weekday_ = (weekday_ + 1) % kLadderSteps;
    DataUtils::SaveData(PlayerPrefsKey::TodayTaskDayReward, weekday_);
}

const GiftPackConf* TaskComponent::LadderGift(int step) {
    const std::vector<std::string>& packs = GlobalConfMgr::Instance().GetWeekDailyReward();
    // Steps past the end of the configured list have no gift; a negative step must not be passed.
    return step < std::ssize(packs) ? GiftPackConfMgr::Instance().GetModel(packs[step]) : nullptr;
}

bool TaskComponent::AutoOpenDailyTask() {
    // The day is rolled over first, so that AllClaimed judges today's tasks and not yesterday's.
    CheckDailyTaskOverTime();
    GlobCompontents& marks = GlobCompontents::Instance();
    if (!DailyTasksOpen() || marks.CheckTodayComplate(WinName::TodayTask) || AllClaimed()) {
        return false;
    }
    WindowMgr::Instance().OpenWin(WinName::TodayTask);
    marks.SaveTodayComplateTime(WinName::TodayTask);
    return true;
}

}  // namespace bellhop
