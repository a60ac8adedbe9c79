#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "framework/core/Singleton.h"
#include "hub/feature/FunctionOpenType.h"

namespace bellhop {

class FunctionOpenCheck;

/// What a feature's button on the main window does. As it stands it follows the feature's unlock level and ignores
/// taps; a feature overrides what differs, and draws through `button`.
class FeatureButton : public Tracked {
public:
    explicit FeatureButton(FunctionOpenCheck& owner) : button(owner) {}

    virtual bool Open() const;

    /// A tap while the feature is open.
    virtual void OnClick() {}

    /// The button is on screen, open or locked, and no countdown runs: time to start one, or to show an icon.
    virtual void Refresh() {}

    /// The seconds that the countdown shows.
    virtual float OverTime() const { return 0; }

    /// The windows that open by themselves are through.
    virtual void OnAutoOpenEnd() {}

protected:
    /// Opens the window and reports that the player asked for it.
    static void OpenByPlayer(std::string_view winName);

    FunctionOpenCheck& button;
};

/// A button that opens a pop-up.
class PopUpButton : public FeatureButton {
public:
    PopUpButton(FunctionOpenCheck& owner, std::string_view winName) : FeatureButton(owner), winName_(winName) {}
    void OnClick() override { OpenByPlayer(winName_); }

private:
    std::string_view winName_;
};

/// A button that opens a window in place of the main window.
class FullScreenButton : public PopUpButton {
public:
    using PopUpButton::PopUpButton;
    void OnClick() override;
};

/// Which FeatureButton belongs to which feature. The button of a feature without one is never shown.
class FeatureButtons : public Singleton<FeatureButtons> {
public:
    /// `params` follow the button itself as the arguments of T's constructor.
    template <class T, class... Params>
    void Add(FunctionOpenType type, Params... params) {
        factories_[type] = [params...](FunctionOpenCheck& owner) { return std::make_unique<T>(owner, params...); };
    }

    /// Null for a feature without one.
    std::unique_ptr<FeatureButton> Create(FunctionOpenType type, FunctionOpenCheck& owner) const;

private:
    std::map<FunctionOpenType, std::function<std::unique_ptr<FeatureButton>(FunctionOpenCheck&)>> factories_;
};

}  // namespace bellhop
