/*
 * Shows the achievement at one position of TaskComponent's list and claims its next star. A click
 * first floats the reward up and fades it, and the claim is sent when that ends. TaskComponent
 * answers with an event, on which the cell that shows this achievement draws itself again. Cells
 * are reused for other positions, so taskId_ is set again whenever one is filled.
 */
#include "liveops/task/AchievementCell.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/task/TaskConf.h"
#include "liveops/task/TaskTexts.h"
#include "ui/items/ItemDisplay.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"

namespace bellhop {

namespace {

constexpr float kRewardRise = 50;
constexpr float kRewardRiseSeconds = 1;

const char* BackgroundOf(const Task& task) {
    if (task.Done()) {
        return "cj-name-bg3";
    }
    return task.Claimable() ? "cj-name-bg2" : "cj-name-bg1";
}

}  // namespace

void AchievementCell::CacheComponents() {
    imgReward_ = &node().At("notComplete/imgReward");
    // The resting height is taken once, before any animation moves the picture, and RaiseReward
    // counts from it.
    starpos_ = imgReward_->placement.anchoredPosition.y;
    node().Require<ZButton>("notComplete/btnReceive")->AddListener({this, &AchievementCell::OnClick});
    node().Require<Label>("notComplete/btnReceive/Text")->SetText(StringConfMgr::GetLanguage(Text::ClaimReward));
    EvtManager::Instance().AddListener(EvtName::OnReceivedTaskReward, {this, &AchievementCell::OnReceivedTaskReward});
}

void AchievementCell::OnReceivedTaskReward(const Args& args) {
    if (args.Get<int>(0) == taskId_) {
        // The event goes out before the list is sorted again, so the index still leads to the same
        // achievement.
        OnShow(index);
    }
}

void AchievementCell::OnShow(int idx) {
    ZScrollCell::OnShow(idx);
    const std::vector<Task>& tasks = TaskComponent::Instance().MainTask();
    // The list can be shorter than the position asked for; the cell then keeps its old content.
    if (idx >= std::ssize(tasks)) {
        return;
    }
    const Task& task = tasks[idx];
    const TaskConf& row = *task.conf;
    const std::optional<int> next = task.NextStar();
    taskId_ = row.id;

    Node& cell = node();
    UIExp::setSprite(cell.Require<Image>("imgState"), BackgroundOf(task));
    UIExp::setSprite(cell.Require<Image>("imgIcon"), row.icon);
    cell.Require<Label>("txtName")->SetText(row.name);
    // The text names the next star's goal, or the last goal once the stars are all claimed.
    cell.Require<Label>("txtDes")->SetText(StringConfMgr::GetLanguage(row.des, next ? row.num[*next] : row.num.back()));
    for (int star = 0; star < TaskConf::kStars; ++star) {
        cell.At("stars").Child(star).SetActive(task.HasStar(star));
    }
    cell.At("complete").SetActive(!next);
    cell.At("notComplete").SetActive(next.has_value());
    if (next) {
        ShowNextStar(task, *next);
    }
}

void AchievementCell::ShowNextStar(const Task& task, int star) {
    const TaskConf& row = *task.conf;
    const int goal = row.num[star];
    Node& group = node().At("notComplete");
    UIExp::setSprite(imgReward_->Require<Image>(), ItemDisplay::Icon(row.reward[star]));
    UIExp::setText(group.Require<Label>("txtReward"), row.rewardnum[star]);
    // A goal below 1 is taken as 1, so that nothing is divided by zero. Progress of 30 towards 120
    // fills a quarter.
    group.Require<Image>("bar/fill")->fill.amount =
        static_cast<float>(task.num) / static_cast<float>(std::max(goal, 1));
    group.Require<Label>("bar/Text")->SetText(fmt::format("{}/{}", task.num, goal));
    // The bar and the button take turns: the bar shows only below the goal, so its fill never has
    // to show more than the whole.
    group.At("bar").SetActive(!task.Claimable());
    group.At("btnReceive").SetActive(task.Claimable());
}

void AchievementCell::OnClick() {
    // A click during the flight is ignored, so one claim is sent for each animation.
    if (rising_.Active()) {
        return;
    }
    // By the end the list may have scrolled or been sorted, and this cell may show another achievement.
    const auto claim = [this, id = taskId_] {
        // The picture goes back to its place before the claim, because the claim draws the next
        // star's reward on the same node.
        RaiseReward(0);
        TaskComponent::Instance().OnReceived(id);
    };
    rising_ = Tweens::Value(0, 1, kRewardRiseSeconds, {this, &AchievementCell::RaiseReward}).OnComplete({this, claim});
}

void AchievementCell::RaiseReward(float share) {
    // Halfway, at a share of 0.5, the picture is 25 above its resting height and half transparent;
    // a share of 0 restores it.
    imgReward_->placement.anchoredPosition.y = starpos_ + share * kRewardRise;
    imgReward_->opacity = 1 - share;
}

}  // namespace bellhop
