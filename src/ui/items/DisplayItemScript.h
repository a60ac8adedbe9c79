#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace bellhop {

class AutoSizeImage;
class Label;

/// One reward in DisplayItemWin: the item's icon in front of its light.
class DisplayItemScript : public Component {
public:
    void SetData(int id, std::string num);

protected:
    void OnCreate() override;

private:
    AutoSizeImage* imgEffect_ = nullptr;
    AutoSizeImage* imgCommom_ = nullptr;
    Label* txtNum_ = nullptr;
};

}  // namespace bellhop
