#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Weak.h"
#include "engine/scene/Node.h"
#include "framework/events/Args.h"
#include "framework/time/TimerData.h"

namespace bellhop {

class Button;
class ClipPlayer;
class WinPopAni;

/// The panel that a window lives in, from back to front.
enum class WinType { Main, Pop, Tip };

/// What becomes of a window once it has hidden.
enum class AfterHide { Keep, Dispose };

/// A screen or pop-up: a plain object, created by WindowMgr on first use, paired with the prefab of its name.
/// A subclass binds its widgets in CacheComponent, listens in AddListener and fills itself in OnShow.
class WindowBase : public Tracked {
public:
    explicit WindowBase(WinType type, AfterHide afterHide = AfterHide::Keep) : winType(type), afterHide_(afterHide) {}

    const std::string& Name() const { return winName_; }
    /// Shown in the logical sense: true before the prefab has arrived, false while the close clip still runs.
    bool IsShow() const { return isShow_; }
    bool IsLoaded() const { return root_ != nullptr; }
    /// The root of the prefab's instance, once it is loaded.
    Node& Transform() const { return *root_; }

    /// Starts loading the prefab.
    virtual void Init(std::string_view name, Node& uiRoot);

    virtual void Show(Args data);
    /// Shows the window with the arguments that it holds.
    void Show();
    void Hide();
    /// Brings a hidden window back as it was, without OnShow, event or animation.
    virtual void Refresh();

    /// Names a window to open once this one has hidden. Showing clears it, so set it after opening.
    void SetHideBackWin(std::string_view name) { hideBackWin = name; }
    /// Names the window that opened this one. Showing clears it, so set it after opening.
    void SetParentWin(std::string_view name) { parentWin = name; }

    const WinType winType;
    std::string parentWin;
    std::string hideBackWin;

protected:
    /// Binds the widgets, once. An override calls this first. Throws ContentError for a widget that is not there.
    virtual void CacheComponent();
    /// Registers event handlers with AddListen, at every show.
    virtual void AddListener() {}
    virtual void OnShow();
    virtual void OnShowAniComplate();
    virtual void OnHide();
    virtual void OnHideAniComplate();
    virtual void PlayShowSound();
    virtual void PlayHideSound() {}
    virtual void OnClickClose() { Hide(); }
    /// The result of a rewarded video that this window asked for.
    virtual void OnAdBack(bool /*result*/) {}
    /// The tick that AddSecondsUpdateTimer starts.
    virtual void SecondsUpdate() {}

    /// Keeps the content clear of a notch while the backdrop still covers the screen.
    void FitUi();

    /// Has the window close with this clip, whose player may lie deeper in it; with no name it closes at once.
    void SetHideClip(ClipPlayer* player, std::string_view clip);
    /// Plays the close tween, and then hides unless something else has hidden the window meanwhile.
    void HideAfter(WinPopAni& popAni);

    /// The component at a path of the prefab; never null.
    template <class T>
    T* Widget(std::string_view path) const {
        return root_->Require<T>(path);
    }
    /// The node at a path of the prefab; never null.
    Node* Child(std::string_view path) const { return &root_->At(path); }
    /// The canvas position of the node at a path; zero while there is none.
    Vec2 PositionOf(std::string_view path) const;
    /// Has the Button or ZButton at that path call `action`.
    Button* BindButton(std::string_view path, Action action) const;
    /// Has the button at that path call OnClickClose.
    Button* BindClose(std::string_view path = "content/btnClose");

    /// Listens to an event until the window hides.
    void AddListen(std::string_view evtName, const Callback<const Args&>& handler);
    void RemoveListen(std::string_view evtName, const Callback<const Args&>& handler);

    /// Calls SecondsUpdate now and then every second until the window hides. Starting again replaces the running tick.
    void AddSecondsUpdateTimer();
    void RemoveSecondsUpdateTimer();

    /// The arguments of the latest show; OnHide clears them.
    Args winDatas;
    /// The root's clip player, if it has one.
    ClipPlayer* aniWin = nullptr;

private:
    enum class WinOpenOrCloseSign { OPEN, CLOSE };

    void OnWinLoaded(Node* obj);
    void OnWinInit();
    void PlayClip(WinOpenOrCloseSign sign);
    void OnAniComplate();
    void HoldShield(bool hold);
    void RemoveAllListener();

    const AfterHide afterHide_;
    std::string winName_;
    std::string showAniName_;
    std::string hideAniName_;
    WinOpenOrCloseSign sign_ = WinOpenOrCloseSign::OPEN;
    Weak<Node> root_;
    bool isShow_ = false;
    bool holdsShield_ = false;
    std::vector<std::pair<std::string, Callback<const Args&>>> listens_;
    TimerData secondTimer_;
};

}  // namespace bellhop
