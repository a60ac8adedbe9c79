#include "hub/chapter/ChapterChangeWin.h"

#include "framework/events/EvtManager.h"
#include "framework/time/TimerMgr.h"
#include "level/progress/LevelCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kLingerSeconds = 0.5F;

}  // namespace

void ChapterChangeWin::Init(std::string_view name, Node& uiRoot) {
    // The hotel may well arrive before this window's own prefab.
    EvtManager::Instance().AddListener(EvtName::OnLevelLoaded, {this, &ChapterChangeWin::OnLevelLoaded});
    WindowBase::Init(name, uiRoot);
}

void ChapterChangeWin::OnShow() {
    WindowBase::OnShow();
    const auto fromWin = winDatas.GetOr<std::string>(0, {});
    betweenRoads_ = fromWin == "maintospur" || fromWin == "spurtomain";
}

void ChapterChangeWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    showAniEnd_ = true;
    HideWhenReady();
}

void ChapterChangeWin::OnLevelLoaded() {
    levelloaded_ = IsShow();
    HideWhenReady();
}

void ChapterChangeWin::HideWhenReady() {
    if (levelloaded_ && showAniEnd_) {
        TimerMgr::Instance().AddTimer(kLingerSeconds, {this, [this] { Hide(); }});
    }
}

void ChapterChangeWin::OnHide() {
    WindowBase::OnHide();
    levelloaded_ = showAniEnd_ = false;
    if (betweenRoads_) {
        // The model decides, because a hotel that fails to load puts the player back on the road they came from.
        WindowMgr::Instance().OpenWin(LevelCompontents::Instance().IsSpurLevel() ? WinName::SpurLevel : WinName::Main);
    }
}

}  // namespace bellhop
