#pragma once

#include "engine/controls/Button.h"
#include "engine/math/Vec2.h"
#include "framework/audio/SoundIds.h"

namespace bellhop {

class Image;

/// The game's standard button: it sounds and squashes when pressed, bounces when released, and can have a cooldown.
class ZButton : public Button {
public:
    void Read(const Element& fields) override;

    void AddListener(Action action) { onClick.Add(std::move(action)); }
    void RemoveListener(const Action& action) { onClick.Remove(action); }
    void RemoveAllListener() { onClick.Clear(); }

    /// Clicks, unless the cooldown is running.
    void OnClick();
    /// Ends the cooldown and the animation.
    void ResetData();

    /// The image on the button's own node, if there is one.
    Image* image() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

protected:
    void OnCreate() override;
    void OnEnable() override { ResetData(); }
    void OnDisable() override { ResetData(); }

private:
    /// One stretch of the animation: press, overshoot, or back to rest.
    struct Phase {
        Vec2 scale;
        float duration = 0;
        float left = 0;
    };

    void Update() override;

    Vec2 downScale_{0.08F, 0.08F};
    Vec2 upScale_{0.04F, 0.04F};
    float aniTime_ = 0.5F;
    int soundId_ = Sound::Button;
    float interval_ = 0;
    float cooldown_ = 0;
    Phase press_;
    Phase release_;
    Phase rest_;
};

}  // namespace bellhop
