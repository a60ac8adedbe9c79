#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

using CountsAcrossDevicesTest = PlatformTest;

// A save of an earlier build, whose gains stopped at the largest int, holds counts far above a billion: they load,
// gain no further, and the next device of the account takes them as they stand.
TEST_F(CountsAcrossDevicesTest, ABalanceAtTheBoundGainsAndTheNextDeviceTakesItWhole) {
    Play(R"(include saves/early
            set gold 2147483647
            set diamonds 1500000000
            set maintasknum_1 2147483647
            set maintasknum_6 1000000142
            start-level
            play-level
            hub
            expect gold 2147483647
            expect diamonds 1500000000
            expect maintasknum_1 2147483647
            expect chapterprogress_11 11105
            focus off
            wait 1)");
    const std::string taskGold = driver.Saved("maintasknum_6");
    ASSERT_GT(std::stoll(taskGold), 1'000'000'142);

    UseASecondDevice();
    Play(R"(host isReadyLogin ok
            launch
            tap SurePopWin/btnSure
            see btnPlayGame
            close
            hub
            expect chapterprogress_11 11105
            expect gold 2147483647
            expect diamonds 1500000000
            expect maintasknum_1 2147483647)");
    EXPECT_EQ(driver.Saved("maintasknum_6"), taskGold);
}

}  // namespace
}  // namespace bellhop
