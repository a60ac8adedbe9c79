#pragma once

#include <functional>
#include <string_view>

#include "level/entity/EntityMgr.h"
#include "level/installation/HotelInstallation.h"
#include "level/progress/LevelCompontents.h"
#include "playtest/bot/LevelBot.h"
#include "tests/support/GameTest.h"

namespace bellhop {

/// The fixture for catching a level of a shipped hotel at a certain moment.
class ShippedHotelTest : public GameTest {
protected:
    static bool Works(std::string_view installation) {
        return EntityMgr::Instance().GetInstallByName(installation)->working;
    }

    /// The bot plays until the moment has come.
    void PlayUntil(const std::function<bool()>& moment) {
        constexpr double kLevelSeconds = 130;
        constexpr double kStep = 0.05;
        LevelBot bot(driver);
        for (double left = kLevelSeconds; !moment(); left -= kStep) {
            ASSERT_GT(left, 0) << "the moment never came";
            bot.PlayFor(kStep);
        }
    }

    /// Loses the level on time, and returns to the hub.
    void RunOutOfTime() {
        LevelCompontents& level = LevelCompontents::Instance();
        level.ChangeFightTime(-level.fightTime.Value());
        Play("tap ReLiveWin/btnCloseRelive\ntap FailWin/btnCloseRePlay\nhub");
    }
};

}  // namespace bellhop
