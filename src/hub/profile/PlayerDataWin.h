/*
 * Declares a pop-up window with an editable name and one scroll list that two tabs share.
 */
#pragma once

#include <string>

#include "ui/window/WindowBase.h"

namespace bellhop {

class InputField;
class Toggle;
class ZScrollView;

/// The profile: the player's name, avatar and frame.
class PlayerDataWin : public WindowBase {
public:
    PlayerDataWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnTabChanged(bool on);
    void ShowTab();
    void OnEndEdit(const std::string& text);

    // The widgets are null until CacheComponent has found them.
    InputField* inputName_ = nullptr;
    ZScrollView* zsvHeads_ = nullptr;
    // On means pictures, off means frames.
    Toggle* tglHead_ = nullptr;
};

}  // namespace bellhop
