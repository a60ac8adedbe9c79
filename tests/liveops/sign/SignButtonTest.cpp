/*
 * Follows the sign-in button of the hub from locked, through signed, to the next day, checking its
 * lock, its red dot and what a tap opens.
 */
#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

using SignButtonTest = PlatformTest;

TEST_F(SignButtonTest, ShowsLockedUntilItsLevelThenReopensTheCalendarAndDotsEachUnsignedDay) {
    Play(R"(include saves/early
            hub
            see MainWin/btnSign/imgLock
            gone MainWin/btnSign/red 0
            tap MainWin/btnSign
            see TipPanel/*=每日签到
            gone SignWin 0)");

    // Closing the calendar unsigned leaves the dot on, and signing clears it. The second tap on
    // btnSign comes after the day was claimed, so signcount has to stay at 1.
    Play(R"(set chapterprogress_11 11105
            set signtime none
            until SignWin
            tap SignWin/btnClose
            gone SignWin
            see MainWin/btnSign/red
            gone MainWin/btnSign/imgLock 0
            tap MainWin/btnSign
            tap SignWin/btnSign
            tap DisplayItemWin/btnClose
            gone DisplayItemWin
            gone MainWin/btnSign/red 0
            tap MainWin/btnSign
            text SignWin/btnSign/Text 今日已领
            tap SignWin/btnSign
            tap SignWin/btnClose
            gone SignWin
            expect signcount 1)");

    // A day later the login offers the calendar again, and closing it unsigned brings the dot
    // back.
    Play("close\nclock +86400\nlogin\nuntil SignWin\ntap SignWin/btnClose\nsee MainWin/btnSign/red");
}

}  // namespace
}  // namespace bellhop
