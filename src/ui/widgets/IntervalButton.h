#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class Button;

/// Disables the Button on its node for a while after each click.
class IntervalButton : public Component {
public:
    void Read(const Element& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Update() override;
    void OnClick();

    Button* btn_ = nullptr;
    float interval_ = 0;
    float cooldown_ = 0;
};

}  // namespace bellhop
