/*
 * Shows the day's tasks, the ladder and the time left, and plays out a claim that TaskComponent
 * has already paid. The claim event starts a flight of coins or diamonds and, after a short delay,
 * stamps the card. When the flight lands, the bar of the current step grows; if it ends up full,
 * the window closes and the ladder's gift is displayed. The whole chain uses curDay_, noted when
 * the window was shown, because the model has moved to the next step by then.
 */
#include "liveops/task/TodayTaskWin.h"

#include "engine/data/ContentError.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/EvtName.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/main/CoinBurst.h"
#include "level/inventory/ItemId.h"
#include "liveops/task/TaskComponent.h"
#include "liveops/task/TodayTaskNode.h"
#include "liveops/task/TodayTaskWeekNode.h"
#include "platform/analytics/DataCollectMgr.h"
#include "shop/packs/GiftPackConf.h"
#include "ui/items/DisplayItemWin.h"
#include "ui/items/ItemDisplay.h"
#include "ui/popups/UIUtils.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/widgets/UIExp.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

constexpr float kSecondsUntilStamp = 0.23F;

}  // namespace

void TodayTaskWin::CacheComponent() {
    WindowBase::CacheComponent();
    todayTaskNodes_ = Child("content/tasks")->GetAllBelow<TodayTaskNode>();
    todayTaskWeekNodes_ = Child("content/ladder")->GetAllBelow<TodayTaskWeekNode>();
    // The loops below index both lists by these constants without further checks.
    if (std::ssize(todayTaskNodes_) != TaskComponent::kDailySlots ||
        std::ssize(todayTaskWeekNodes_) != TaskComponent::kLadderSteps) {
        throw ContentError("TodayTaskWin needs a card for each task and a node for each step of the ladder");
    }
    txtTime_ = Widget<Label>("content/time/txtTime");
    BindButton("content/btnHelp", {this, [] { WindowMgr::Instance().OpenWin(WinName::TodayTaskHint); }});
    BindClose();
}

void TodayTaskWin::AddListener() {
    AddListen(EvtName::OnRecivedDailyTask, {this, &TodayTaskWin::OnRecivedDailyTask});
}

void TodayTaskWin::OnShow() {
    WindowBase::OnShow();
    // A day that has ended is replaced before anything is read, so the cards, the ladder and
    // shownDayEnd_ all belong to the same day.
    TaskComponent::Instance().CheckDailyTaskOverTime();
    shownDayEnd_ = TaskComponent::Instance().DayEnd();
    for (int slot = 0; slot < TaskComponent::kDailySlots; ++slot) {
        todayTaskNodes_[slot]->SetData(slot);
    }
    ShowTasksLeft();
    ShowLadder();
    AddSecondsUpdateTimer();
}

void TodayTaskWin::ShowTasksLeft() {
    UIExp::setText(Widget<Label>("content/left/txtCount"),
                   TaskComponent::kDailySlots - TaskComponent::Instance().GetCompleteProgress());
}

void TodayTaskWin::ShowLadder() {
    curDay_ = TaskComponent::Instance().Weekday();
    // The divisor is the number of gaps between steps: with seven steps, step 3 fills half the bar
    // and step 6 all of it.
    Widget<Image>("content/ladderBar/fill")->fill.amount =
        static_cast<float>(curDay_) / (TaskComponent::kLadderSteps - 1);
    int chests = 0;
    for (int step = 0; step < TaskComponent::kLadderSteps; ++step) {
        TodayTaskWeekNode& view = *todayTaskWeekNodes_[step];
        // The two icons alternate by chest and not by step: chests on steps 1, 4 and 6 get the
        // first, the second and the first again. ShowsChest is asked after SetData, which looks up
        // the gift.
        view.SetData(step, chests % 2 == 0 ? "icon-jiangli1" : "icon-jiangli2");
        chests += view.ShowsChest() ? 1 : 0;
    }
}

void TodayTaskWin::SecondsUpdate() {
    const TaskComponent& tasks = TaskComponent::Instance();
    const int seconds = tasks.GetOverTime();
    // The day shown may already have been replaced by the next.
    if (seconds <= 0 || tasks.DayEnd() != shownDayEnd_) {
        Hide();
        return;
    }
    txtTime_->SetText(TimeUtils::ConvertTime(static_cast<float>(seconds)));
}

void TodayTaskWin::OnRecivedDailyTask(const Args& args) {
    // The arguments are the slot and the item of the task's first reward, as OnReceivedTodayTask
    // sends them.
    TodayTaskNode* card = todayTaskNodes_.at(args.Get<int>(0));
    const bool gold = args.Get<int>(1) == ItemId::Gold;
    CoinBurst* burst = Widget<CoinBurst>(gold ? "goldFlight" : "diamondFlight");
    // The burst is shared by all cards, so it is moved to the claimed one before it plays.
    burst->node().SetPosition(card->node().At("flyPoint").Position());
    burst->Play(Child(gold ? "currency/gold/imgGold" : "currency/diamond/imgDiamond")->Position(),
                ItemDisplay::Icon(gold ? ItemId::Gold : ItemId::Diamond), {this, &TodayTaskWin::OnRewardLanded});
    TimerMgr::Instance().AddTimer(kSecondsUntilStamp, {card, &TodayTaskNode::PlayGetAni}, false);
    ShowTasksLeft();
}

void TodayTaskWin::OnRewardLanded() {
    // The window may have been closed while the reward was in flight.
    if (IsShow()) {
        todayTaskWeekNodes_[curDay_]->GrowBar({this, &TodayTaskWin::OnLadderBarGrown});
    }
}

void TodayTaskWin::OnLadderBarGrown() {
    // ClimbLadder has already granted this gift; here it is only shown.
    const GiftPackConf* gift = TaskComponent::LadderGift(curDay_);
    // Another claim may have come while the bar grew; its own flight then ends here again.
    if (!IsShow() || !gift || !todayTaskWeekNodes_[curDay_]->BarIsFull()) {
        return;
    }
    Hide();
    DisplayItemWin::Open(gift->itemid, gift->num);
    // The display window is looked up after Open, which has to bring it up first.
    WindowMgr::Instance().GetWindow(WinName::DisplayItem)->SetParentWin(Name());
}

void TodayTaskWin::OnClickClose() {
    Hide();
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, Name());
}

void TodayTaskWin::OnHide() {
    WindowBase::OnHide();
    UIUtils::HideItemTip();
    // A new day or a task that was drawn again may have put the dot out.
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::TodayTask);
}

void TodayTaskWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // With tasks still to claim, the window is kept for the next time it is shown.
    if (TaskComponent::Instance().AllClaimed()) {
        WindowMgr::Instance().DisposWin(Name());
    }
    WindowMgr::Instance().DisposWin(WinName::TodayTaskRefresh);
}

}  // namespace bellhop
