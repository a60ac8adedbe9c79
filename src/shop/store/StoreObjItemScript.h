#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

/// One of the further items of a collection.
class StoreObjItemScript : public Component {
public:
    void SetData(int id, int num);
};

}  // namespace bellhop
