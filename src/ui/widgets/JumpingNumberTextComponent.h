#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bellhop {

class Label;

/// Shows a whole number as a row of digits that roll like an odometer's.
class JumpingNumberTextComponent : public Component {
public:
    /// "numbers" and "spares" list the paths of two labels for each decimal place, the lowest first.
    void Read(const Element& fields) override;

    /// Rolls from one number to another. A change that goes on from the running one's end joins it.
    void Change(int from, int to);
    void SetNumber(int value, bool isTween);

    int CurNumber() const { return curNumber_; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }

    Action OnComplete;

private:
    struct Place {
        Label* shown = nullptr;
        Label* spare = nullptr;
    };

    void Update() override;
    void Step();
    void Roll(Place& place, const std::string& digit, float delay);

    std::vector<Place> places_;
    float duration_ = 1.5F;
    float rollingDuration_ = 0.05F;
    float delay_ = 0.008F;

    int curNumber_ = 0;
    int fromNumber_ = 0;
    int toNumber_ = 0;
    int speed_ = 0;
    bool isJumping_ = false;
    float untilStep_ = 0;
    std::vector<Tween> slides_;
};

}  // namespace bellhop
