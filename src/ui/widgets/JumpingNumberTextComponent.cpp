/*
 * Change sets the target and the step, and Step then advances the number once per rollingDuration_
 * until it arrives, showing each value through SetNumber. Every decimal place has two labels: Roll
 * slides the shown one out and the spare one in, then swaps their roles. SetNumber completes the
 * earlier slides first, so each roll starts from labels at rest.
 */
#include "ui/widgets/JumpingNumberTextComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Element.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/core/ZLogger.h"

namespace bellhop {

void JumpingNumberTextComponent::Read(const Element& fields) {
    const auto numbers = fields.Get<std::vector<std::string>>("numbers");
    const auto spares = fields.Get<std::vector<std::string>>("spares");
    if (numbers.empty() || spares.empty()) {
        ZLogger::LogError("[JumpingNumberTextComponent] 还未设置Text组件!");
    } else if (numbers.size() != spares.size()) {
        fields.Fail("needs as many spares as numbers");
    }
    for (std::size_t i = 0; i < std::min(numbers.size(), spares.size()); ++i) {
        places_.push_back({node().Require<Label>(numbers[i]), node().Require<Label>(spares[i])});
    }
    fields.Read("duration", duration_);
    fields.Read("rollingDuration", rollingDuration_);
    fields.Read("delay", delay_);
}

void JumpingNumberTextComponent::Change(int from, int to) {
    if (places_.empty() || (isJumping_ && from == fromNumber_ && to == toNumber_)) {
        return;
    }
    const bool sameWay = (to > from && toNumber_ > fromNumber_) || (to < from && toNumber_ < fromNumber_);
    // A joined change keeps the current number: if 0 to 100 has reached 40 when 100 to 150
    // arrives, it runs on from 40 to 150.
    if (!isJumping_ || from != toNumber_ || !sameWay) {
        curNumber_ = fromNumber_ = from;
    }
    toNumber_ = to;
    // With the default times, 0 to 100 gives 3.33, rounded up to steps of 4.
    speed_ = static_cast<int>(std::ceil(static_cast<float>(to - fromNumber_) * rollingDuration_ / duration_));
    // Rounding up turns a small fall into 0, such as 10 to 0 at -0.33, and a step of 0 would never
    // arrive. Equal numbers get -1, which Step limits to the target, so they complete at once.
    if (speed_ == 0) {
        speed_ = to > fromNumber_ ? 1 : -1;
    }
    SetNumber(curNumber_, false);
    isJumping_ = true;
    Step();
}

void JumpingNumberTextComponent::Update() {
    untilStep_ -= Time::Delta();
    if (isJumping_ && untilStep_ <= 0) {
        Step();
    }
}

void JumpingNumberTextComponent::Step() {
    untilStep_ = rollingDuration_;
    curNumber_ = speed_ > 0 ? std::min(curNumber_ + speed_, toNumber_) : std::max(curNumber_ + speed_, toNumber_);
    SetNumber(curNumber_, true);
    if (curNumber_ == toNumber_) {
        // Cleared before the callback, so a Change made inside it starts a new run.
        isJumping_ = false;
        OnComplete();
    }
}

void JumpingNumberTextComponent::SetNumber(int value, bool isTween) {
    for (const Tween& slide : std::exchange(slides_, {})) {
        slide.Complete();
    }
    const std::string digits = std::to_string(value);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        // Digits are taken from the lowest place up, and places beyond the number show 0: 42 in
        // four places reads 0042.
        const std::string digit(1, i < digits.size() ? digits[digits.size() - 1 - i] : '0');
        if (isTween && digit != places_[i].shown->Text()) {
            // Higher places start later but slide for less time, so all end together: place 2
            // waits 0.016 seconds and slides for 0.034 of the 0.05.
            Roll(places_[i], digit, delay_ * static_cast<float>(i));
        } else {
            places_[i].shown->SetText(digit);
        }
    }
}

void JumpingNumberTextComponent::Roll(Place& place, const std::string& digit, float delay) {
    Node& leaving = place.shown->node();
    Node& entering = place.spare->node();
    const float rise = speed_ > 0 ? leaving.Size().y : -leaving.Size().y;
    const float x = leaving.placement.anchoredPosition.x;
    place.spare->SetText(digit);
    entering.placement.anchoredPosition = {x, -rise};
    slides_.push_back(Tweens::MoveAnchored(leaving, {x, rise}, rollingDuration_ - delay).SetDelay(delay));
    slides_.push_back(Tweens::MoveAnchored(entering, {x, 0}, rollingDuration_ - delay).SetDelay(delay));
    std::swap(place.shown, place.spare);
}

}  // namespace bellhop
