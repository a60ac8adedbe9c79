#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace bellhop {

class Image;

/// Shows any sprite in the Image on its node, fitted without distortion into the box that the node first had.
class AutoSizeImage : public Component {
public:
    void Read(const Element& fields) override;

    void SetSprite(const std::string& name);
    void SetNull() { SetSprite({}); }
    void SetEnable(bool active);

    Image* image() const { return image_; }
    Node& ImgRect() const { return node(); }

protected:
    void OnCreate() override;

private:
    void OnSet();

    /// Small sprites are enlarged to the box too.
    bool limtMax_ = true;
    Image* image_ = nullptr;
    Vec2 box_;
};

}  // namespace bellhop
