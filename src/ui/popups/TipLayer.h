#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "framework/core/Singleton.h"
#include "ui/popups/AlertTipPopUp.h"
#include "ui/popups/DesTip.h"

namespace bellhop {

/// Loads and keeps what floats in the tip panel: toasts, the loading spinner and the description tip.
/// The game reaches it through UIUtils.
class TipLayer : public Singleton<TipLayer> {
public:
    struct Description {
        std::string text;
        Vec2 pos;
        bool up = true;
    };

    void ShowToast(std::string text);
    void ShowSpinner();
    void HideSpinner();
    void ShowDescription(Description description);
    void HideDescription();

private:
    void StartToast(AlertTipPopUp& toast, const std::string& text);
    void OnSpinnerLoaded(Node* obj);
    void OnDesTipLoaded(Node* obj);

    std::deque<Weak<AlertTipPopUp>> alertPool_;
    std::optional<double> lastToastTime_;

    Weak<Node> spinner_;
    bool spinnerWanted_ = false;

    Weak<DesTip> desTip_;
    std::optional<Description> description_;
    bool loadingDesTip_ = false;
};

}  // namespace bellhop
