#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace bellhop {

class ClipPlayer;
class Label;

/// A toast: a line of text that floats up and fades.
class AlertTipPopUp : public Component {
public:
    /// `idle` runs when the toast is over and can be used again.
    void ShowAlert(const std::string& des, Action idle);

protected:
    void OnCreate() override;

private:
    void OnAniOver();

    Label* txtAlertDes_ = nullptr;
    ClipPlayer* ani_ = nullptr;
    Action idle_;
};

}  // namespace bellhop
