/*
 * Checks the main window's gift group against invented offers, and the coins that appear after a
 * victory. Each offer reads its seconds through a reference to a field of the fixture, so a test
 * moves a countdown by assigning that field. The button must follow the shortest time above zero,
 * in both its text and its icon's animation.
 */
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/presentation/SpineAniHandle.h"
#include "hub/main/MainWinSources.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

class MainWinTest : public GameTest {
protected:
    MainWinTest() { Play("include saves/early\nlaunch"); }

    // The returned offer refers to `seconds`, so that variable must outlive it; a temporary would
    // leave it dangling.
    static GroupOffer Offer(std::string animation, const float& seconds) {
        return {"OfferIcon", std::move(animation), [&seconds] { return seconds; }};
    }

    static std::string GiftIcon() {
        return FindNodes("btnGiftGroup").at(0)->GetAllBelow<SpineAniHandle>().at(0)->GetCurAniName();
    }

    float chestSeconds = 0;
    float gemsSeconds = 0;
    std::vector<GroupOffer> group{Offer("chest", chestSeconds), Offer("gems", gemsSeconds)};
};

TEST_F(MainWinTest, TheGiftGroupShowsTheBagThatRunsOutFirst) {
    MainWinSources::Instance().giftGroup = [this] { return group; };
    // No bag has time left, so none has ever been chosen.
    Play("login\ntext btnGiftGroup/txtTime 00:00:00\nwait 2");

    chestSeconds = 600;
    gemsSeconds = 90;
    Play("text btnGiftGroup/txtTime 00:01:30\nwait 0.2");
    EXPECT_EQ(GiftIcon(), "gems");

    // Zero counts as run out, not as the shortest time: the chest's 600 seconds take over as
    // 00:10:00.
    gemsSeconds = 0;
    Play("text btnGiftGroup/txtTime 00:10:00\nwait 0.2");
    EXPECT_EQ(GiftIcon(), "chest");

    chestSeconds = 0;
    // The source hands out a copy of `group` whenever it is called, so emptying the vector reaches
    // the window without registering the source again.
    group.clear();
    Play("gone btnGiftGroup 2");
}

TEST_F(MainWinTest, CoinsBurstAfterAVictory) {
    Play(R"(
        login
        text MainWin/txtCurrentLevel 4
        gone MainWin/btnGM 0
        tap MainWin/btnLevelInfo
        tap LevelDataWin/btnEasy
        play-level
        tap FightResultWin/btnNext
        see MainWin/coin1
        text MainWin/txtCurrentLevel 5
        gone MainWin/coin1 2
    )");
}

}  // namespace
}  // namespace bellhop
