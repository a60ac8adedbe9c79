#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

/// The chest at the end of the pass's list, which the gold track gives again for every further level.
class BattlePassEndCell : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void Refresh();
    void OnClickBuy();
    void OnClickIcon();
};

}  // namespace bellhop
