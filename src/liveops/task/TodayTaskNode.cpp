/*
 * Draws one daily task and passes its two buttons on: one claims the task, the other opens the
 * window that offers another. The card holds nothing but its slot number and reads the task again
 * from TaskComponent each time. A claim does not redraw it directly; the window answers the event
 * and calls PlayGetAni a little later.
 */
#include "liveops/task/TodayTaskNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/clip/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/text/StringConfMgr.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/task/TaskConf.h"
#include "ui/items/BaseItem.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void TodayTaskNode::OnCreate() {
    node().Require<ZButton>("doing/btnReceive")->AddListener({this, &TodayTaskNode::OnClickReceive});
    node().Require<ZButton>("doing/btnRefresh")->AddListener({this, &TodayTaskNode::OnClickRefresh});
    EvtManager::Instance().AddListener(EvtName::OnTaskRefresh, {this, &TodayTaskNode::OnTaskRefresh});
}

void TodayTaskNode::SetData(int index) {
    index_ = index;
    const Task* task = TaskComponent::Instance().GetTodayTasks(index);
    Node& card = node();
    card.SetActive(task != nullptr);
    if (!task) {
        return;
    }
    const TaskConf& row = *task->conf;
    const int goal = row.num.front();
    // Progress beyond the goal is capped, so 7 of 5 reads "5/5" and the bar stops at 1.
    const int shown = std::min(task->num, goal);
    card.At("highlight").SetActive(false);
    card.At("done").SetActive(task->Done());
    card.At("doing").SetActive(!task->Done());
    card.Require<Label>("txtDes")->SetText(StringConfMgr::GetLanguage(row.des, goal));
    card.Require<Label>("doing/bar/Text")->SetText(fmt::format("{}/{}", shown, goal));
    // The divisor is at least 1, so a goal of 0 gives an empty bar and no division by zero.
    card.Require<Image>("doing/bar/fill")->fill.amount =
        static_cast<float>(shown) / static_cast<float>(std::max(goal, 1));
    UIExp::setSprite(card.Require<Image>("doing/imgIcon"), row.icon);

    BaseItem* reward = card.Require<BaseItem>("reward");
    // Only the first reward is drawn, even where the task pays several.
    reward->SetData(row.reward.front(), row.rewardnum.front());
    reward->SetComplete(task->Done());

    ZButton* receive = card.Require<ZButton>("doing/btnReceive");
    receive->interactable = task->Claimable();
    UIUtils::SetGray(receive->node(), !task->Claimable());
}

void TodayTaskNode::PlayGetAni() {
    // The card changes to its done state before the clip starts.
    SetData(index_);
    node().Require<ClipPlayer>()->Play("GetAni");
}

void TodayTaskNode::OnTaskRefresh(const Args& args) {
    // The event reaches every card, so each compares the slot with its own.
    if (Live() && args.Get<int>(0) == index_) {
        SetData(index_);
        node().Require<ClipPlayer>()->Play("flip");
    }
}

void TodayTaskNode::OnClickReceive() {
    TaskComponent::Instance().OnReceivedTodayTask(index_);
}

void TodayTaskNode::OnClickRefresh() {
    // A claimed card keeps its buttons until it is stamped; drawing it again then would pay the ladder twice.
    if (const Task* task = TaskComponent::Instance().GetTodayTasks(index_); task && !task->Done()) {
        WindowMgr::Instance().OpenWin(WinName::TodayTaskRefresh, {index_});
    }
}

}  // namespace bellhop
