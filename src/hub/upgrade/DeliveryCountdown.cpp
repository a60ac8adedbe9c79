/*
 * Shows the time left on the running delivery, hides its node when there is none, and asks for the
 * delivery window once no time is left.
 */
#include "hub/upgrade/DeliveryCountdown.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/time/TimeUtils.h"
#include "hub/upgrade/UpgradeCompontents.h"

namespace bellhop {

void DeliveryCountdown::SecondsUpdate() {
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    const bool running = upgrades.MinTimeExpressId() > 0;
    const float seconds = running ? std::max(upgrades.GetMiniOverTime(), 0.0F) : 0;
    node().SetActive(running);
    node().Require<Label>("txtUpgradeCountDown")->SetText(TimeUtils::ConvertTime(seconds));
    // This also holds with nothing running, as seconds is then 0.
    if (seconds <= 0) {
        upgrades.OpenExpressWinFormMain();
    }
}

}  // namespace bellhop
