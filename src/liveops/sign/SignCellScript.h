#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

struct SignConf;

/// One day of the sign-in calendar.
class SignCellScript : public Component {
public:
    void SetData(const SignConf& row);
};

}  // namespace bellhop
