#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class Label;

/// Shows a tip drawn at random from a range of strings, and a new one every few seconds.
class LoadingWin : public Component {
public:
    void Read(const Element& fields) override;

protected:
    void OnCreate() override { ShowTip(); }
    void OnEnable() override { untilNextTip_ = interval_; }

private:
    void Update() override;
    void ShowTip();

    Label* txt_ = nullptr;
    /// Both are included.
    int startid_ = 0;
    int endid_ = 0;
    float interval_ = 0;
    float untilNextTip_ = 0;
};

}  // namespace bellhop
