#pragma once

#include "engine/controls/Layout.h"

namespace bellhop {

/// A row of widgets that can be told to settle at once.
class ZHorizontalLayoutGroup : public LayoutGroup {
public:
    void Refresh() { Rebuild(); }
};

}  // namespace bellhop
