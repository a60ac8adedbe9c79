#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/PrefabSlot.h"

namespace bellhop {

struct HotelInstallationConf;

/// Shows an installation's picture, at its current level, on its node.
class InstallationIcon : public Component {
public:
    void Show(const HotelInstallationConf& row);

    /// The sprite behind a picture: levels that only the spur road opens stand on purple.
    static const char* BoxFor(bool beyondBaseCap) { return beyondBaseCap ? "box-purple" : "box-blue"; }

private:
    PrefabSlot picture_;
};

}  // namespace bellhop
