/*
 * Starts each test at the main window of an early save and checks which lines the staff's speech
 * bubble shows. Lines come in blocks of five consecutive ids, so a test asks whether the bubble
 * holds one line of a block instead of expecting an exact text. Remark replaces the bubble by one
 * of a chosen type, after which SaysOneOf reads it.
 */
#include <string>

#include "framework/text/StringConfMgr.h"
#include "hub/dialog/SceneDialogCompontent.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

class SceneDialogCompontentTest : public GameTest {
protected:
    static constexpr int kLoginLines = 21001;
    static constexpr int kFailLines = 21011;
    static constexpr int kRunOfVictoriesLines = 21021;
    static constexpr int kInnLines = 21101;

    SceneDialogCompontentTest() { Play("include saves/early\nuntil MainWin"); }

    /// Whether the bubble shows one of the five lines from that id on.
    static bool SaysOneOf(int first) {
        for (int id = first; id < first + 5; ++id) {
            if (TextAt("SceneDialog/des") == StringConfMgr::GetLanguage(id)) {
                return true;
            }
        }
        return false;
    }

    void Remark(SceneDialogType type) {
        SceneDialogCompontent::Instance().HideDialog();
        SceneDialogCompontent::Instance().ShowDialog(type);
        driver.Wait(0.1);
    }
};

TEST_F(SceneDialogCompontentTest, TheStaffGreetChatWhenTappedAndFallSilentForALevel) {
    EXPECT_TRUE(SaysOneOf(kLoginLines));
    Play("gone SceneDialog 5\ntap Waiter\nwait 0.1");
    EXPECT_TRUE(SaysOneOf(kInnLines));
    Play("tap MainWin/btnLevelInfo\ntap LevelDataWin/btnEasy\ngone SceneDialog 0.5");
}

TEST_F(SceneDialogCompontentTest, EveryThirdVictoryWithoutALossHasItsOwnLines) {
    std::string heard;
    // A std::string, since a loop over the bare literal would also take its closing zero as a
    // tenth result. The loss in third place restarts the count, so the runs of three are complete
    // at results 6 and 9.
    for (const char result : std::string("WWLWWWWWW")) {
        Remark(result == 'W' ? SceneDialogType::Victory : SceneDialogType::Fail);
        heard += SaysOneOf(kRunOfVictoriesLines) ? '!' : SaysOneOf(kFailLines) ? 'L' : '.';
    }
    EXPECT_EQ(heard, "..L..!..!");
}

}  // namespace
}  // namespace bellhop
