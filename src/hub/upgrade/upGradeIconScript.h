#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

class Image;
class Sprite;

/// The picture of an installation in the upgrade and delivery windows, which changes with its level.
///
///     <upGradeIconScript><resForLvs node="img" sprites="desk_1,desk_2,desk_3"/></upGradeIconScript>
///
/// An image that preserves its aspect keeps its box; any other takes each sprite's own size. A skeleton plays "idle"
/// followed by the level.
class upGradeIconScript : public Component {
public:
    void Read(const Element& fields) override;
    void SetData(int level);

private:
    struct ResForLvs {
        Image* node = nullptr;
        std::vector<const Sprite*> sprites;
    };

    std::vector<ResForLvs> resForLvs_;
};

}  // namespace bellhop
