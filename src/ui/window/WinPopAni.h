#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bellhop {

/// Slides or scales one node of a window in whenever the window is activated, and out again on request.
class WinPopAni : public Component {
public:
    void Read(const Element& fields) override;

    void CloseWinAnim(Action callback);
    void Stop() { tweener_.Kill(); }

protected:
    void OnEnable() override;

private:
    enum class AnimType { Position, Scale };

    struct WinAnimationValue {
        Node* obj = nullptr;
        Vec2 froms;
        Vec2 tos;
        float time = 0;
        Ease ease = Ease::OutBack;
    };

    WinAnimationValue ReadValue(const Element& fields, std::string_view tag) const;
    Tween Play(const WinAnimationValue& value);
    void OnOpened();

    AnimType animType_ = AnimType::Position;
    WinAnimationValue open_;
    WinAnimationValue close_;
    Tween tweener_;
};

}  // namespace bellhop
