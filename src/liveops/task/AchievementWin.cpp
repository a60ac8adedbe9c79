/*
 * Opens the list by sorting it: TaskComponent then dispatches OnUpdateAchievement, and the handler
 * fills the scroll view. A claim sorts the list too, and so refreshes it by the same path.
 */
#include "liveops/task/AchievementWin.h"

#include "framework/events/EvtName.h"
#include "liveops/task/TaskComponent.h"
#include "platform/analytics/DataCollectMgr.h"
#include "ui/scroll/ZScrollView.h"

namespace bellhop {

void AchievementWin::CacheComponent() {
    WindowBase::CacheComponent();
    list_ = Widget<ZScrollView>("content/list");
    BindClose();
}

void AchievementWin::AddListener() {
    AddListen(EvtName::OnUpdateAchievement, {this, &AchievementWin::ShowList});
}

void AchievementWin::OnShow() {
    WindowBase::OnShow();
    // The sort announces itself, and that fills the list.
    TaskComponent::Instance().MainTaskSort();
}

void AchievementWin::ShowList() {
    // Only the count is handed over; the cells read their own achievement by index.
    list_->Init(static_cast<int>(TaskComponent::Instance().MainTask().size()));
}

void AchievementWin::OnClickClose() {
    Hide();
    DataCollectMgr::Instance().CollectWin(WinStatus::SelfClose, Name());
}

}  // namespace bellhop
