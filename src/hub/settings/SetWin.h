#pragma once

#include "ui/window/WindowBase.h"

namespace bellhop {

/// The settings: sound, notices, the account, redemption codes, the agreements, and clearing the player's data.
class SetWin : public WindowBase {
public:
    SetWin() : WindowBase(WinType::Pop, AfterHide::Dispose) {}

protected:
    void CacheComponent() override;
    void OnShow() override;

private:
    void BindSwitch(std::string_view path, void (*flip)());
    void BindPanel(std::string_view panel, std::string_view openButton, std::string_view closeButton);
    void ShowSwitches();
    void OnClickExchange();
    void OnClickClearDataNext();
};

}  // namespace bellhop
