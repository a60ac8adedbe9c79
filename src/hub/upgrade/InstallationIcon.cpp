/*
 * Loads the row's prefab through `PrefabSlot` and passes the installation's level to the picture's
 * script, looked up when the callback runs.
 */
#include "hub/upgrade/InstallationIcon.h"

#include "engine/scene/Node.h"
#include "hub/upgrade/UpgradeCompontents.h"
#include "hub/upgrade/upGradeIconScript.h"
#include "level/config/HotelInstallationConf.h"

namespace bellhop {

void InstallationIcon::Show(const HotelInstallationConf& row) {
    const auto setLevel = [id = row.id](Node& picture) {
        // A picture without this script is shown as it is.
        if (auto* script = picture.Get<upGradeIconScript>()) {
            script->SetData(UpgradeCompontents::Instance().GetHotelInstallationLevel(id));
        }
    };
    picture_.Show(row.prefab, node(), {this, setLevel});
}

}  // namespace bellhop
