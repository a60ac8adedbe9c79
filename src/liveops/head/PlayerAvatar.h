#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

class Image;

/// Keeps two images, at the paths "head" and "frame", showing the avatar and the frame that the player wears.
class PlayerAvatar : public Component {
public:
    void Read(const Element& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw();

    Image* head_ = nullptr;
    Image* frame_ = nullptr;
    bool nativeSize_ = false;
};

}  // namespace bellhop
