/*
 * A click starts a countdown that blocks the button, and Update unblocks it once the time has run
 * out; an interval of 0 never blocks it.
 */
#include "ui/widgets/IntervalButton.h"

#include "engine/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"

namespace bellhop {

void IntervalButton::Read(const Element& fields) {
    fields.Read("interval", interval_);
}

void IntervalButton::OnCreate() {
    btn_ = node().Require<Button>();
    btn_->onClick.Add({this, &IntervalButton::OnClick});
}

void IntervalButton::OnEnable() {
    // A cooldown cut short by disabling is dropped, so the button works at once.
    cooldown_ = 0;
    btn_->interactable = true;
}

void IntervalButton::OnClick() {
    cooldown_ = interval_;
    btn_->interactable = cooldown_ <= 0;
}

void IntervalButton::Update() {
    if (cooldown_ > 0) {
        cooldown_ -= Time::Delta();
        btn_->interactable = cooldown_ <= 0;
    }
}

}  // namespace bellhop
