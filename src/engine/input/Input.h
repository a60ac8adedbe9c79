#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"

namespace bellhop {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// The finger on the screen.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// In screen points.
    Vec2 position;
};

/// What the player does in the current frame.
class Input : public Service<Input> {
public:
    /// Queues an event for a coming frame.
    void Push(InputEvent event) { queue_.push_back(std::move(event)); }

    /// Takes queued events. A frame sees at most one press or release, so that a very quick tap is not missed.
    void BeginFrame();

    const std::vector<InputEvent>& Events() const { return events_; }

    /// The touch, from the frame of its press to the frame of its release.
    const std::optional<Touch>& CurrentTouch() const { return touch_; }
    bool TouchBegan() const { return touch_ && touch_->phase == TouchPhase::Began; }
    bool KeyPressed(Key key) const;

    /// Where on the screen text is being typed, if anywhere; the desktop's input method opens beside it.
    std::optional<Rect> typingArea;

private:
    /// Answers whether the event pressed or released.
    bool Track(const InputEvent& event);

    std::deque<InputEvent> queue_;
    std::vector<InputEvent> events_;
    std::optional<Touch> touch_;
};

}  // namespace bellhop
