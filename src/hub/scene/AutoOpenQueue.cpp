/*
 * Works through the windows that may open by themselves, one at a time. StartAutoOpen and the
 * hiding of a window other than Main schedule a step on the timer, and a step asks entries until
 * one opens its window or CanAsk refuses. The index outlives an interruption, so the next step
 * goes on from there.
 */
#include "hub/scene/AutoOpenQueue.h"

#include <utility>

#include "framework/events/EvtManager.h"
#include "framework/tables/GlobalConfMgr.h"
#include "framework/time/TimerMgr.h"
#include "hub/guide/GuideCompontent.h"
#include "level/scene/LevelMgr.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void AutoOpenEntries::Add(std::string_view name, Entry entry) {
    // A second entry under the same name replaces the first.
    entries_[std::string(name)] = std::move(entry);
}

bool AutoOpenEntries::TryOpen(std::string_view name) const {
    const auto entry = entries_.find(name);
    return entry != entries_.end() && entry->second();
}

AutoOpenQueue::AutoOpenQueue() {
    EvtManager::Instance().AddListener(EvtName::OnWinHide, {this, &AutoOpenQueue::OnWinHide});
}

void AutoOpenQueue::StartAutoOpen() {
    const EnterMainStatus status = LevelMgr::Instance().enterMainStatus;
    if (status == EnterMainStatus::Login || status == EnterMainStatus::FromLevel) {
        autoOpening_ = true;
    }
    StepNextFrame();
}

void AutoOpenQueue::OnWinHide(const Args& args) {
    if (args.Get<std::string>(0) != WinName::Main) {
        StepNextFrame();
    }
}

void AutoOpenQueue::StepNextFrame() {
    TimerMgr::Instance().AddTimer(0, {this, &AutoOpenQueue::AutoOpenNextWin}, false);
}

bool AutoOpenQueue::CanAsk() const {
    const WindowMgr& windows = WindowMgr::Instance();
    return autoOpening_ && windows.HasShow(WinName::Main) && windows.HasWinLoaded(WinName::Main) &&
           !windows.PopPanelHasChildShow() && !GuideCompontent::Instance().Guideing();
}

void AutoOpenQueue::AutoOpenNextWin() {
    bool opened = false;
    // CanAsk is checked before each entry, and AutoPopEnd ends the loop by clearing
    // `autoOpening_`.
    while (!opened && CanAsk()) {
        const auto& order = GlobalConfMgr::Instance().GetTexts(GlobalId::AutoOpenOrder);
        opened = nextWinIndex_ < order.size() && AutoOpenEntries::Instance().TryOpen(order[nextWinIndex_]);
        // The index moves on whether or not a window opened. With three names, asking index 2
        // makes it 3 and ends the series; an empty list ends it at once.
        if (++nextWinIndex_ >= order.size()) {
            AutoPopEnd();
        }
    }
}

void AutoOpenQueue::AutoPopEnd() {
    // The state is reset before the event, so a listener that starts a new series does not have it
    // undone.
    Rewind();
    Stop();
    EvtManager::Instance().DispatchEvent(EvtName::AutoPopEnd);
}

}  // namespace bellhop
