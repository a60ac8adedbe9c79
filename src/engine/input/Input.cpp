/*
 * Turns the queue of pushed events into the input of one frame and steps a single touch through
 * its phases. BeginFrame takes events until Track reports a press or release and leaves the rest
 * queued.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace bellhop {

void Input::BeginFrame() {
    events_.clear();
    if (touch_ && touch_->phase == TouchPhase::Ended) {
        touch_.reset();
    } else if (touch_) {
        // A finger that no event moves in this frame counts as resting.
        touch_->phase = TouchPhase::Stationary;
    }
    while (!queue_.empty()) {
        events_.push_back(std::move(queue_.front()));
        queue_.pop_front();
        // A press and release queued together show as Began in this frame and Ended in the next.
        if (Track(events_.back())) {
            return;
        }
    }
}

bool Input::Track(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::PointerDown) {
        touch_ = {TouchPhase::Began, event.position};
        return true;
    }
    if (touch_ && event.type == Type::PointerUp) {
        touch_ = {TouchPhase::Ended, event.position};
        return true;
    }
    if (touch_ && event.type == Type::PointerMove && event.position != touch_->position) {
        touch_ = {TouchPhase::Moved, event.position};
    }
    return false;
}

bool Input::KeyPressed(Key key) const {
    return std::ranges::any_of(events_, [key](const InputEvent& event) {
        return event.type == InputEvent::Type::KeyDown && event.key == key;
    });
}

}  // namespace bellhop
