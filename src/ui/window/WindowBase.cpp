/*
 * Takes a window through loading, showing and hiding, where isShow_ says what is wanted and root_
 * what has arrived. Show raises the shield and, if the prefab is not there yet, leaves the rest to
 * OnWinLoaded. OnWinInit lowers the shield, activates the root, registers the listeners and starts
 * the open clip. Hide drops the listeners at once, but the root stays active until the close clip
 * has ended. Both clips report their end to OnAniComplate, which tells them apart by sign_.
 */
#include "ui/window/WindowBase.h"

#include "engine/clip/ClipPlayer.h"
#include "engine/controls/Button.h"
#include "engine/core/Strings.h"
#include "engine/data/ContentError.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "framework/events/EvtManager.h"
#include "framework/presentation/ClipEventAttach.h"
#include "framework/resources/ResMgr.h"
#include "framework/time/TimerMgr.h"
#include "ui/window/WinPopAni.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

void WindowBase::Init(std::string_view name, Node& uiRoot) {
    winName_ = name;
    ResMgr::Instance().InstantiateAsync(winName_, {this, &WindowBase::OnWinLoaded}, &uiRoot);
}

void WindowBase::OnWinLoaded(Node* obj) {
    root_ = obj;
    if (!obj || !ReportingContentErrors([this] { CacheComponent(); })) {
        // OnWinInit, which normally lowers the shield, is not reached on this path, so touches
        // would stay blocked without this.
        HoldShield(false);
        WindowMgr::Instance().Discard(*this);
    } else if (isShow_) {
        OnWinInit();
    } else {
        obj->SetActive(false);
        // Hide returns early while nothing is loaded and leaves the shield up, so it comes down
        // here.
        HoldShield(false);
    }
}

void WindowBase::CacheComponent() {
    aniWin = root_->Get<ClipPlayer>();
    if (!aniWin) {
        return;
    }
    for (const Clip& clip : aniWin->Clips()) {
        const std::string name = ToLower(clip.name);
        // The match ignores case, but the clip's own spelling is kept for playing it. A name with
        // both words counts as open, and of several matches the last one wins.
        if (name.find("open") != name.npos) {
            showAniName_ = clip.name;
        } else if (name.find("close") != name.npos) {
            hideAniName_ = clip.name;
        }
    }
    if (auto* relay = root_->Get<ClipEventAttach>()) {
        relay->SetEventBack("OnAniComplate", {this, &WindowBase::OnAniComplate});
    }
}

void WindowBase::SetHideClip(ClipPlayer* player, std::string_view clip) {
    // Both clips are played on aniWin, so an open clip will run on this player too from now on.
    aniWin = player;
    hideAniName_ = clip;
    if (player) {
        player->node().Require<ClipEventAttach>()->SetEventBack("OnAniComplate", {this, &WindowBase::OnAniComplate});
    }
}

void WindowBase::HideAfter(WinPopAni& popAni) {
    popAni.CloseWinAnim({this, [this] {
                             if (isShow_) {
                                 Hide();
                             }
                         }});
}

void WindowBase::FitUi() {
    const Vec2 notch{WindowMgr::Instance().HairHight(), 0};
    // With a notch of 80, a root 2000 wide becomes 1920 and the backdrop then gets 80 added. The
    // change starts from the current size, so a second call on the same instance would take the
    // notch off again.
    root_->SetSize(root_->Size() - notch);
    if (Node* backdrop = root_->Find("fullScreen") ? root_->Find("fullScreen") : root_->Find("mask")) {
        backdrop->SetSize(backdrop->Size() + notch);
    }
}

void WindowBase::Show(Args data) {
    winDatas = std::move(data);
    Show();
}

void WindowBase::Show() {
    // If the window is shown already, Show(Args) has still replaced winDatas, but OnShow does not
    // run again.
    if (std::exchange(isShow_, true)) {
        return;
    }
    parentWin.clear();
    hideBackWin.clear();
    HoldShield(true);
    if (IsLoaded()) {
        OnWinInit();
    }
}

void WindowBase::OnWinInit() {
    HoldShield(false);
    root_->BringToFront();
    root_->interactable = true;
    root_->SetActive(true);
    // Listening starts before OnShow, so that events which OnShow sets off reach this window too.
    AddListener();
    OnShow();
    WindowMgr::Instance().onMoment.Emit(WindowMoment::Show, winName_);
    EvtManager::Instance().DispatchEvent(EvtName::OnWinShow, {winName_});
    // Any of the above may have hidden the window again, and its close clip must then run to the end.
    if (isShow_) {
        PlayClip(WinOpenOrCloseSign::OPEN);
    }
}

void WindowBase::Hide() {
    isShow_ = false;
    RemoveSecondsUpdateTimer();
    if (!IsLoaded()) {
        return;
    }
    // A second tap during the close clip must not confirm, pay or start anything twice.
    root_->interactable = false;
    RemoveAllListener();
    OnHide();
    // If OnHide has shown the window again, its open clip has been started, and a close clip now
    // would end by deactivating the root.
    if (!isShow_) {
        PlayClip(WinOpenOrCloseSign::CLOSE);
    }
}

void WindowBase::Refresh() {
    if (std::exchange(isShow_, true)) {
        return;
    }
    if (aniWin) {
        aniWin->Stop();
        // The close clip has left the root in its final pose, so the last frame of the open clip
        // is applied instead.
        aniWin->Sample(showAniName_, aniWin->Length(showAniName_));
    }
    AddListener();
    root_->interactable = true;
    root_->SetActive(true);
}

void WindowBase::PlayClip(WinOpenOrCloseSign sign) {
    // Set before the clip starts, because without a clip the ending runs within this very call.
    sign_ = sign;
    const std::string& clip = sign == WinOpenOrCloseSign::OPEN ? showAniName_ : hideAniName_;
    if (clip.empty()) {
        OnAniComplate();
    } else {
        aniWin->Play(clip);
    }
}

void WindowBase::OnAniComplate() {
    if (sign_ == WinOpenOrCloseSign::OPEN) {
        OnShowAniComplate();
    } else {
        OnHideAniComplate();
    }
}

void WindowBase::OnShow() {
    PlayShowSound();
}

void WindowBase::OnShowAniComplate() {
    WindowMgr::Instance().onMoment.Emit(WindowMoment::ShowEnd, winName_);
}

void WindowBase::OnHide() {
    winDatas = {};
    PlayHideSound();
}

void WindowBase::OnHideAniComplate() {
    WindowMgr& windows = WindowMgr::Instance();
    root_->SetActive(false);
    EvtManager::Instance().DispatchEvent(EvtName::OnWinHide, {winName_});
    windows.onMoment.Emit(WindowMoment::Hide, winName_);
    if (!hideBackWin.empty()) {
        // Passes a copy, because Show clears hideBackWin, and the name must outlast that if this
        // same window is opened.
        windows.OpenWin(std::string(hideBackWin));
    }
    if (afterHide_ == AfterHide::Dispose) {
        // Disposal comes last, and no member is used after it, since this object may be gone by
        // then.
        windows.DisposWin(winName_);
    }
}

void WindowBase::PlayShowSound() {
    if (winType == WinType::Pop) {
        SoundMgr::Instance().PlaySound(Sound::PopUp);
    }
}

void WindowBase::HoldShield(bool hold) {
    // Only a change is passed on: true, true, false blocks once and unblocks once, so this window
    // never lowers a shield it did not raise.
    if (hold != std::exchange(holdsShield_, hold)) {
        WindowMgr::Instance().SetClickStatus(!hold);
    }
}

Vec2 WindowBase::PositionOf(std::string_view path) const {
    const Node* node = IsLoaded() ? Transform().Find(path) : nullptr;
    return node ? node->Position() : Vec2();
}

Button* WindowBase::BindButton(std::string_view path, Action action) const {
    Button* button = Widget<Button>(path);
    button->onClick.Add(std::move(action));
    return button;
}

Button* WindowBase::BindClose(std::string_view path) {
    return BindButton(path, {this, &WindowBase::OnClickClose});
}

void WindowBase::AddListen(std::string_view evtName, const Callback<const Args&>& handler) {
    // The bus refuses a handler that it has already, with a warning.
    EvtManager::Instance().AddListener(evtName, handler);
    listens_.emplace_back(evtName, handler);
}

void WindowBase::RemoveListen(std::string_view evtName, const Callback<const Args&>& handler) {
    EvtManager::Instance().RemoveListener(evtName, handler);
    std::erase(listens_, std::pair(std::string(evtName), handler));
}

void WindowBase::RemoveAllListener() {
    // The list is moved out first, so the loop walks a list of its own while listens_ is already
    // empty.
    for (const auto& [evtName, handler] : std::exchange(listens_, {})) {
        EvtManager::Instance().RemoveListener(evtName, handler);
    }
}

void WindowBase::AddSecondsUpdateTimer() {
    secondTimer_.Reset();
    // The first call comes after the handle is stored, so that it can already stop the tick.
    secondTimer_ = TimerMgr::Instance().AddLoopTimer(1, {this, &WindowBase::SecondsUpdate});
    SecondsUpdate();
}

void WindowBase::RemoveSecondsUpdateTimer() {
    secondTimer_.Reset();
}

}  // namespace bellhop
