#pragma once

#include <string>

#include "ui/window/WindowBase.h"

namespace bellhop {

class Label;
class LinkImageText;

/// Asks the player to confirm or cancel. Arguments: title, text, what to do on confirming, what to do on cancelling.
class SurePopWin : public WindowBase {
public:
    SurePopWin() : WindowBase(WinType::Pop) {}

    /// Hears of taps on the text's links until the window hides; set it after opening.
    void SetLinkClickBack(Callback<const std::string&> clickback) { onHrefClick_ = std::move(clickback); }

protected:
    void CacheComponent() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;

private:
    void Resize();
    void OnClickSure();
    void OnClickCancel();

    Label* txtTitle_ = nullptr;
    LinkImageText* txtDes_ = nullptr;
    Action sureAction_;
    Action cancelAction_;
    Callback<const std::string&> onHrefClick_;
};

}  // namespace bellhop
