#pragma once

#include "ui/scroll/ZScrollCell.h"

namespace bellhop {

/// One of the deliveries that wait to be shown, at its new level.
class ExpressCell : public ZScrollCell {
public:
    void OnShow(int idx) override;
};

}  // namespace bellhop
