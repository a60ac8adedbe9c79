/*
 * Gets from the launch to the hotel by polling: each round taps at most one known button, until
 * play has started and the login window is gone.
 */
#include "playtest/driver/Login.h"

#include <algorithm>
#include <array>

#include "framework/core/GamePlay.h"
#include "playtest/driver/GameDriver.h"
#include "playtest/driver/Widgets.h"

namespace bellhop {

void PassBootScreen(GameDriver& driver, LoginAs who) {
    // In order of priority: the dialogs are tried before the login button.
    const std::array buttons{"SurePopWin/btnSure", "HostRealName/btnOk", "HostLogin/btnOk",
                             who == LoginAs::Guest ? "LoginActiveWin/btnQuickGame" : "LoginActiveWin/btnPlayGame"};
    const auto answerWhatIsAsked = [&] {
        if (!GamePlay::Instance()->started) {
            // Used for its early stop; the search ends at the first tap that succeeds.
            std::ranges::find_if(buttons, [&](const char* path) { return driver.TryTap(path); });
        }
        return GamePlay::Instance()->started;
    };
    driver.Until(answerWhatIsAsked, "the start of play");
    driver.Until([] { return FindNodes("LoginActiveWin").empty(); }, "the hotel");
}

}  // namespace bellhop
