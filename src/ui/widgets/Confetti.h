#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Graphic.h"

namespace bellhop {

class Sprite;

/// Throws a handful of tumbling sprites from its node's rectangle, when it is switched on and at every Burst.
class Confetti : public Graphic {
public:
    void Read(const Element& fields) override;
    void Draw(const DrawContext& context) override;

    void Burst();

    const Sprite* sprite = nullptr;

protected:
    void OnEnable() override { Burst(); }

private:
    struct Piece {
        Vec2 origin;
        Vec2 velocity;
        float delay = 0;
        /// Degrees a second.
        float spin = 0;
        Color color;
    };

    void Update() override;

    int count_ = 40;
    /// These two are ranges: degrees anticlockwise from the right, and pixels a second.
    Vec2 angle_{60, 120};
    Vec2 speed_{600, 1200};
    float gravity_ = 1500;
    /// How quickly the air takes a piece's speed away; above 0.
    float drag_ = 1;
    float life_ = 2;
    /// The pieces set off over this many seconds.
    float spread_ = 0;
    float scale_ = 1;
    std::vector<Color> colors_;

    std::vector<Piece> pieces_;
    float age_ = 0;
};

}  // namespace bellhop
