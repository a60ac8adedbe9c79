/*
 * Animates the node's scale and turns pointer releases into clicks. Pointer events fill in the
 * time left of the phases, and Update runs the first one that has any, in the order press,
 * release, rest. After a quick tap the press therefore still plays out before the bounce.
 */
#include "ui/widgets/ZButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundMgr.h"

namespace bellhop {

void ZButton::Read(const Element& fields) {
    Button::Read(fields);
    fields.Read("downScale", downScale_);
    fields.Read("upScale", upScale_);
    fields.Read("aniTime", aniTime_);
    fields.Read("soundId", soundId_);
    fields.Read("interval", interval_);
}

void ZButton::OnCreate() {
    rest_.scale = node().Scale();
    press_.scale = rest_.scale - downScale_;
    release_.scale = rest_.scale + upScale_;

    // The three phases move at one speed.
    const float swing = Distance(press_.scale, release_.scale);
    if (aniTime_ > 0 && swing > 0) {
        // With a rest scale of 1 and the default fields, the scale goes 1, 0.92, 1.04, 1: press
        // takes about 0.167 s, release 0.25 s and rest 0.083 s.
        release_.duration = aniTime_ / 2;
        press_.duration = release_.duration * Distance(rest_.scale, press_.scale) / swing;
        rest_.duration = release_.duration - press_.duration;
    }
}

Image* ZButton::image() const {
    return node().Get<Image>();
}

void ZButton::ResetData() {
    cooldown_ = press_.left = release_.left = rest_.left = 0;
    node().SetScale(rest_.scale);
}

void ZButton::OnPointerDown(const PointerEvent&) {
    if (interactable) {
        press_.left = press_.duration;
        SoundMgr::Instance().PlaySound(soundId_);
    }
}

void ZButton::OnPointerUp(const PointerEvent& event) {
    if (!interactable) {
        return;
    }
    release_.left = release_.duration;
    rest_.left = rest_.duration;
    if (Distance(event.position, event.pressPosition) < PointerRouter::kDragThreshold) {
        OnClick();
    }
}

void ZButton::OnClick() {
    if (cooldown_ <= 0) {
        cooldown_ = interval_;
        onClick.Emit();
    }
}

void ZButton::Update() {
    const float delta = Time::Delta();
    cooldown_ = std::max(cooldown_ - delta, 0.0F);
    for (Phase* phase : {&press_, &release_, &rest_}) {
        if (phase->left > 0) {
            // Dividing by the time left keeps the speed even: with 0.2 s left, a 0.05 s frame
            // covers a quarter of the way, and the next one a third of the remainder.
            node().SetScale(Lerp(node().Scale(), phase->scale, std::min(delta / phase->left, 1.0F)));
            phase->left -= delta;
            return;
        }
    }
}

}  // namespace bellhop
