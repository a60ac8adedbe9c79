#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/core/Singleton.h"
#include "ui/window/WinName.h"
#include "ui/window/WindowBase.h"

namespace bellhop {

/// The moments of a window's life that the tutorial guide can wait for.
enum class WindowMoment { Show, ShowEnd, Hide };

/// Creates windows by name, keeps them, and owns the shield that swallows touches while something loads or moves.
class WindowMgr : public Singleton<WindowMgr> {
public:
    /// Lets the window class T be opened by that name.
    template <class T>
    void Register(std::string_view winName) {
        factories_[std::string(winName)] = []() -> std::unique_ptr<WindowBase> { return std::make_unique<T>(); };
    }
    std::vector<std::string> RegisteredNames() const;

    /// Shows the window, which may still be loading. An unknown name is logged as an error and gives null.
    WindowBase* OpenWin(std::string_view winName, Args datas);
    WindowBase* OpenWin(std::string_view winName);
    void CloseWin(std::string_view winName);
    void RefreshWin(std::string_view winName);
    /// Releases the window a moment from now, unless it has been shown again by then.
    void DisposWin(std::string_view winName);

    /// The window of that name, created and set loading if need be, but not shown.
    WindowBase* FindOrCreate(std::string_view winName);

    /// The window if it exists at present, or null; this never creates one.
    template <class T = WindowBase>
    T* GetWindow(std::string_view winName) const {
        return dynamic_cast<T*>(Find(winName));
    }

    bool HasShow(std::string_view winName) const;
    bool HasWinLoaded(std::string_view winName) const;
    bool PopPanelHasChildShow() const;
    std::vector<WindowBase*> ShownWindows() const;

    /// False raises the shield by one count and true lowers it; every raise needs its lowering.
    void SetClickStatus(bool enable);
    bool CanClick() const { return shieldNum_ == 0; }
    int ShieldNum() const { return shieldNum_; }

    /// A screen point in the coordinates of a UI node.
    static Vec2 ScreenToUIPoints(const Node& rect, Vec2 screenPoint);
    /// Where a world point appears, in the coordinates of a UI node or else of the canvas.
    static Vec2 WorldToUIPoints(Vec2 world, const Node* rect = nullptr);

    Node& CanvasRect() const { return *uiRoot_; }
    Node& MainPanel() const { return uiRoot_->At("MainPanel"); }
    Node& PopPanel() const { return uiRoot_->At("PopPanel"); }
    Node& TipPanel() const { return uiRoot_->At("TipPanel"); }

    /// The width to keep clear for a notch. A desktop window has none.
    float HairHight() const { return 0; }

    Signal<WindowMoment, const std::string&> onMoment;

protected:
    void Init() override;

private:
    friend class WindowBase;

    WindowBase* Find(std::string_view winName) const;
    void Discard(WindowBase& window);

    std::map<std::string, std::unique_ptr<WindowBase> (*)(), std::less<>> factories_;
    std::map<std::string, std::unique_ptr<WindowBase>, std::less<>> cacheWins_;
    Weak<Node> uiRoot_;
    int shieldNum_ = 0;
};

}  // namespace bellhop
