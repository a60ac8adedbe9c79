/*
 * Checks what a sign-in pays, when the calendar offers itself and how it turns over at midnight.
 * The tests set the saved counters, move the clock and then compare the items held, the reports
 * and the save. Restarts come right after a sign-in to show that the reward and the count are
 * already kept.
 */
#include <fmt/format.h>

#include "framework/core/Counts.h"
#include "level/inventory/ItemComponent.h"
#include "liveops/sign/SignComponent.h"
#include "liveops/sign/SignConf.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {

namespace {

using SignTest = PlatformTest;

// Clears the last sign-in time on a save that has reached the calendar's level, so a sign-in is
// due at once.
constexpr std::string_view kSignable = "include saves/early\nset chapterprogress_11 11105\nset signtime none";

TEST_F(SignTest, PaysOnceADayAndWalksThreeWeeksWhateverDaysAreMissed) {
    // The last row: a count of sign-ins that the cloud takes stays there.
    const struct {
        // The columns are the saved signcount, the saved signdays, the row that must pay and the
        // signcount afterwards. A saved day of 7 is a finished week: count 7 goes on with row 8,
        // and count 14 with row 15.
        int count, day, rowPaid, signs;
    } cases[] = {{0, 0, 1, 1},    {6, 6, 7, 7},    {7, 7, 8, 8},
                 {14, 7, 15, 15}, {36, 1, 16, 37}, {Counts::kLargest, 7, 15, Counts::kLargest}};
    Play(kSignable);
    for (const auto& [count, day, rowPaid, signs] : cases) {
        SCOPED_TRACE(count);
        // Three days pass before each case, so a sign-in is due again and missed days are part of
        // every step.
        Play(fmt::format("set signcount {}\nset signdays {}\nclock +259200\nuntil SignWin", count, day));
        const SignConf row = *SignConfMgr::Instance().GetModel(rowPaid);
        const int before = ItemComponent::Instance().AmountHeld(row.itemid[0]);
        Play(fmt::format("see SignWin/day{}/imgToday 1", SignConf::DayOf(rowPaid)));
        // Restarting while the reward is on display proves that it was granted by the tap and not
        // by closing the window.
        Play("tap SignWin/btnSign\nuntil DisplayItemWin\nrestart\nuntil MainWin\nwait 2\ngone SignWin 0.1");

        // A further update on the same day must neither pay again nor move on from the row just
        // paid.
        SignComponent::Instance().UpdateSignData();
        EXPECT_EQ(ItemComponent::Instance().AmountHeld(row.itemid[0]), before + row.num[0]);
        EXPECT_EQ(SignComponent::Instance().GetSignConfByIndex(day % SignConf::kDays)->id, rowPaid);
        EXPECT_EQ(Reports("daily_signup").back()["day_num"], signs);
        EXPECT_EQ(driver.Saved("signcount"), std::to_string(signs));
    }
}

TEST_F(SignTest, OffersItselfUntilSignedAndAgainAfterALevelThatCrossedMidnight) {
    Play(kSignable);
    // From noon, 11 hours lead to 23:00. The calendar closed unsigned comes back after the restart
    // and is signed there; the hour added inside the level then crosses midnight, which makes day
    // 2 the current one.
    Play(R"(clock +39600
            tap SignWin/btnClose
            restart
            tap SignWin/btnSign
            hub
            expect signcount 1
            start-level 11105 5000
            clock +3600
            play-level
            tap FightResultWin/btnNext
            until MainWin)");
    EXPECT_EQ(SignComponent::Instance().CheckSignState(2), SignState::Today);
}

TEST_F(SignTest, TurnsOverAtMidnightWhileTheHubStaysOpen) {
    // Signed at noon, the calendar left open and then the hub: each reads the new day as it comes.
    Play(kSignable);
    // Twelve hours from noon reach midnight with the calendar open, so its button must change back
    // without reopening. The later 24 hours pass in the hub, where the dot has to light by itself.
    Play(R"(tap SignWin/btnSign
            tap DisplayItemWin/btnClose
            gone DisplayItemWin
            tap MainWin/btnSign
            text SignWin/btnSign/Text 今日已领
            clock +43200
            text SignWin/btnSign/Text 领取
            see SignWin/day2/imgToday 0
            tap SignWin/btnSign
            tap DisplayItemWin/btnClose
            hub
            expect signcount 2
            gone MainWin/btnSign/red 0
            clock +86400
            see MainWin/btnSign/red
            tap MainWin/btnSign
            tap SignWin/btnSign
            tap DisplayItemWin/btnClose
            hub
            expect signcount 3
            expect signdays 3)");
}

}  // namespace

}  // namespace bellhop
