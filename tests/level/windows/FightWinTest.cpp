/*
 * Reads the fill of two HUD images, the ring of the clock and the bar of the target, while the
 * level's state is changed directly.
 */
#include "engine/ui/Image.h"
#include "tests/level/windows/LevelWindowTest.h"

namespace bellhop {
namespace {

using FightWinTest = LevelWindowTest;

float FillOf(std::string_view path) {
    return FindNodes(path).at(0)->Require<Image>()->fill.amount;
}

TEST_F(FightWinTest, TheRingFollowsTheClockAndIsFullAgainAfterARevive) {
    Begin(11104);
    const auto limit = static_cast<float>(Level().fightTime.Value());
    driver.Wait(9);
    Fight().PauseFightTime();
    driver.Wait(3);
    // The three seconds with the clock stopped do not count: 9 are gone, not 12.
    EXPECT_NEAR(FillOf("FightWin/imgTime"), 1 - 9 / limit, 0.005);
    Fight().ResumeFightTime();

    RunOutOfTime();
    Play("tap ReLiveWin/btnDiamondRelive\nwait 5");
    // The revive gives 20 seconds and 5 have passed, so 15 / 20 = 0.75: the ring measures against
    // the new time, not the level's limit.
    EXPECT_NEAR(FillOf("FightWin/imgTime"), 0.75, 0.02);
}

TEST_F(FightWinTest, TheBarShinesOnlyWhileTheTargetIsMet) {
    Begin(11104);
    const int target = Level().GetTotalTargetNum();
    EXPECT_EQ(FillOf("FightWin/imgTargetProgress"), 0);
    // Five above the target still fills the bar to exactly 1, and taking 6 away leaves it one
    // short.
    Level().ChangeTargetNum(TargetTpye::Gold, target + 5);
    Play("see FightWin/shine 0");
    EXPECT_EQ(FillOf("FightWin/imgTargetProgress"), 1);
    Level().ChangeTargetNum(TargetTpye::Gold, -6);
    Play(fmt::format("gone FightWin/shine 0\ntext FightWin/txtTargetNum {}", target - 1));
}

}  // namespace
}  // namespace bellhop
