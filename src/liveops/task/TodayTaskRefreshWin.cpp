#include "liveops/task/TodayTaskRefreshWin.h"

#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "liveops/task/TaskComponent.h"
#include "shop/ads/AdMgr.h"

namespace bellhop {

void TodayTaskRefreshWin::CacheComponent() {
    WindowBase::CacheComponent();
    BindButton("content/btnWatch", {this, &TodayTaskRefreshWin::OnClickWatch});
    BindClose();
}

void TodayTaskRefreshWin::OnShow() {
    WindowBase::OnShow();
    refreshIndex_ = winDatas.Get<int>(0);
}

void TodayTaskRefreshWin::OnClickWatch() {
    AdMgr::Instance().ShowRewardAd({this, &TodayTaskRefreshWin::OnRefreshEnd}, "刷新日常任务");
}

void TodayTaskRefreshWin::OnRefreshEnd(bool watched) {
    if (!watched) {
        return;
    }
    Hide();
    // A video may answer after the task has been claimed; a fresh one in its place would pay the ladder twice.
    if (const Task* task = TaskComponent::Instance().GetTodayTasks(refreshIndex_); task && task->Done()) {
        return;
    }
    TaskComponent::Instance().UpdateDailyTask(refreshIndex_);
    EvtManager::Instance().DispatchEvent(EvtName::OnTaskRefresh, {refreshIndex_});
}

}  // namespace bellhop
