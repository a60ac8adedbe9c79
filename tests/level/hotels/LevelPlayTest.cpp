// Levels of the shipped hotels, played by touches from start to end.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/Lodging.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemId.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"
#include "playtest/bot/Errands.h"
#include "tests/support/ShippedHotelTest.h"

namespace bellhop {
namespace {

// Adds the ways to reach the level, its controller and its guests, and a snapshot of the rooms, to
// the driver that plays by touches.
class LevelPlayTest : public ShippedHotelTest {
protected:
    static LevelCompontents& Level() { return LevelCompontents::Instance(); }
    static FightLogic& Fight() { return FightLogic::Instance(); }
    static EntityMgr& Entities() { return EntityMgr::Instance(); }

    void AwaitLevel() {
        driver.Until([] { return Fight().Running(); }, "the level");
    }

    // Keeps the order of the installations, so that two snapshots can be compared element by
    // element. Installations that are not lodgings are passed over.
    static std::vector<RoomStatus> RoomStates() {
        std::vector<RoomStatus> states;
        for (const auto& installation : Entities().hotelInstallations) {
            if (const auto* lodging = dynamic_cast<const Lodging*>(installation.get())) {
                states.push_back(lodging->roomStatus);
            }
        }
        return states;
    }
};

TEST_F(LevelPlayTest, ThePayoutIsTheSumWorkedOutByHand) {
    // One guest, who asks for the coral room and then for a melon, in a level where nothing may be thrown away.
    ScratchFolder tables;
    tables.Write("hotels/Chapter11_level.csv",
                 "11112,12,90,1,Gold,1,2,1,coral1_1,11006,0,0,\r\n11113,13,90,0,Gold,1,2,1,coral1_1,,0,0,\r\n");
    // Set before the first command, and the folder lives until the test ends, because the level is
    // played from these tables.
    driver.Options().data = tables.Path();
    Play("set chapterprogress_11 11112\nhub");
    const int before = ItemComponent::Instance().Gold();
    Play("start-level\nplay-level\nsee FightResultWin/btnNext");

    constexpr int kTakings = /*check-in*/ 5 + /*the asked room*/ 3 + /*melon*/ 6 + /*check-out*/ 8;
    constexpr int kBonuses = /*likes*/ 3 * 2 + /*smile*/ 2 + /*matched key*/ 3 + /*no waste*/ 15;
    // The takings are 5 + 3 + 6 + 8 = 22. The bonuses of 6 + 2 + 3 + 15 = 26 are not part of the
    // level's gold, but reach the purse with it, which makes 48.
    EXPECT_EQ(Level().ResultGolds(), kTakings);
    EXPECT_EQ(ItemComponent::Instance().Gold() - before, kTakings + kBonuses);
}

// Each level is first left alone until it fails with 0 on its counter, and then played by the bot
// until it is won. The number shown at the end must agree with the counter of the target's own
// kind, so a level that counted something else would be noticed.
TEST_F(LevelPlayTest, EachTargetIsMissedWithoutTapsAndMetByPlay) {
    const struct {
        int level;
        TargetTpye target;
        int (*earned)();
    } cases[] = {
        {11102, TargetTpye::Key, [] { return /*every guest*/ 6; }},
        {11104, TargetTpye::Gold, [] { return Level().ResultGolds(); }},
        {11106, TargetTpye::Like, [] { return Level().LikeCount(); }},
        {11108, TargetTpye::MatchKey, [] { return Level().MatchkeyCount(); }},
        {11111, TargetTpye::Smile, [] { return Level().SmileCount(); }},
    };
    for (const auto& [level, target, earned] : cases) {
        SCOPED_TRACE(level);
        // Each case begins from a restarted game with the clock moved on by one day, 86400
        // seconds.
        Play(fmt::format("kill\nclock +86400\nstart-level {} 9000", level));
        AwaitLevel();
        ASSERT_TRUE(Level().IsCurTarget(target));
        Play("until ReLiveWin 150\ntext FightWin/txtTargetNum 0\nhub\nstart-level\nplay-level");
        EXPECT_EQ(Level().CurLevel(), level + 1);
        EXPECT_EQ(TextAt("FightWin/txtTargetNum"), std::to_string(earned()));
    }
}

// Nobody serves the guests, so their patience runs out. In the first level that breaks the rule at
// the desk; in the second a lost guest is allowed, and only an order given up in the hotel ends
// it.
TEST_F(LevelPlayTest, AGuestWhoGivesUpBreaksOnlyTheRuleThatTheLevelHas) {
    const struct {
        int level;
        FailCondition rule;
        const char* tip;
    } cases[] = {
        {11109, FailCondition::LoseGuest, "有客人生气离开了"},
        {11114, FailCondition::LoseOrder, "漏掉了客人的点单"},
    };
    for (const auto& [level, rule, tip] : cases) {
        SCOPED_TRACE(level);
        Play(fmt::format("kill\nset diamonds 500\nstart-level {}", level));
        AwaitLevel();
        if (rule == FailCondition::LoseOrder) {
            // A guest has been lost and the level still runs, which shows that the other rule does
            // not apply. Then the bot plays until a room is occupied, and stops so that the
            // guest's order is missed.
            driver.Until([] { return Level().statistics.lostGuestCount > 0; }, "a guest to leave the desk", 60);
            ASSERT_TRUE(Fight().Running());
            PlayUntil([] { return std::ranges::count(RoomStates(), RoomStatus::Busy) > 0; });
        }
        Play(fmt::format("until ReLiveWin 60\ntext ReLiveWin/txtFailDes {}\nsee ReLiveWin/txtCMDDes", tip));
        EXPECT_EQ(Level().failReason, rule);

        const int secondsLeft = Level().fightTime.Value();
        Play("tap ReLiveWin/btnDiamondRelive");
        EXPECT_TRUE(Fight().Running());
        // A revive after a broken rule adds no time: the clock goes on from where it stopped, with
        // one second allowed for the tap itself.
        EXPECT_NEAR(Level().fightTime.Value(), secondsLeft, 1);
        Play("tap ReLiveWin/btnCloseRelive 60\ntext FailWin/txtFailCountTip 没有守住本关的规则");
    }
}

TEST_F(LevelPlayTest, TheFirstTapIsAnsweredAtOnceByABadgeAndASound) {
    Play("start-level 11104");
    AwaitLevel();
    driver.Wait(1);
    using Answer = std::pair<bool, bool>;
    const auto answer = [] {
        return Answer(!FindNodes("MainPanel/plate").empty(),
                      SoundMgr::Instance().HasSoundPlay(Sound::Button, SoundType::Audio) != nullptr);
    };
    // Without this check, a badge or sound from before the tap would pass for the answer.
    ASSERT_EQ(answer(), Answer(false, false));

    std::vector<Answer> frames;
    driver.onFrame = [&] { frames.push_back(answer()); };
    driver.TapAt(TapPointOf(*LevelMgr::Instance().GetAttachControl(OrderType::Clean)));
    driver.onFrame = nullptr;
    // The first recorded frame must already show the badge; the second must have both. Using at()
    // makes the test fail with an exception if the tap took fewer frames.
    EXPECT_TRUE(frames.at(0).first);
    EXPECT_EQ(frames.at(1), Answer(true, true)) << "a sound starts at the timers' next tick";
}

// The bot is started while a window or a question still covers the floor. Taps made then would be
// lost, so it has to wait, and a tap on a room within 5 seconds shows that it went on afterwards.
TEST_F(LevelPlayTest, TheBotWaitsUntilTheFloorIsUncovered) {
    const std::pair<const char*, std::function<void()>> covers[] = {
        {"a closing window",
         [this] {
             Play("tap FightWin/btnPause\nuntil FightPauseWin");
             driver.Tap("FightPauseWin/btnContinue");
             // An ASSERT leaves only this lambda, not the test around it.
             ASSERT_FALSE(FindNodes("FightPauseWin/mask").empty()) << "the window closes at once";
         }},
        {"the phone's question", [this] { driver.Press(Key::Escape); }},
    };
    for (const auto& [name, cover] : covers) {
        SCOPED_TRACE(name);
        // A guest at the desk who waits for a room, when the floor is covered.
        Play("start-level 11104");
        AwaitLevel();
        const AttachControl& desk = *LevelMgr::Instance().GetAttachControl(OrderType::CheckIn);
        const auto waitsForARoom = [] { return Entities().curCheckInGuest && Entities().curCheckInGuest->HasNeed(); };
        // While no guest waits for a room, the comma expression taps the desk and then gives
        // false, so the tap is repeated with each check until a check-in has begun.
        driver.Until([&] { return waitsForARoom() || (driver.TapAt(TapPointOf(desk)), false); }, "a check-in", 30);
        cover();
        LevelBot bot(driver);
        bot.PlayFor(5);
        EXPECT_GT(bot.taps[OrderType::Room], 0);
    }
}

/// The parameter is a hotel's last main level, which uses everything that the hotel has.
class LastLevelTest : public LevelPlayTest, public testing::WithParamInterface<int> {
protected:
    // The random length, from one second up to the limit, is what makes each run break off the
    // level at another moment.
    void PlayAWhile(float mostSeconds) { LevelBot(driver).PlayFor(Random::Range(1.0F, mostSeconds)); }

    // The state is read only after the window has opened, since the level may run on until then.
    // After 20 seconds of pause, clock and rooms must be unchanged.
    void PauseAndContinue() {
        Play("tap FightWin/btnPause\nuntil FightPauseWin");
        const int secondsLeft = Level().fightTime.Value();
        const std::vector<RoomStatus> rooms = RoomStates();
        driver.Wait(20);
        EXPECT_EQ(Level().fightTime.Value(), secondsLeft);
        EXPECT_EQ(RoomStates(), rooms);
        Play("tap FightPauseWin/btnContinue\ngone FightPauseWin");
    }

    void RunOutOfTimeAndRevive() {
        // Taking back what was achieved makes sure that the end of the clock is a failure and not
        // a win, and so leads to the revive window.
        Level().targetNum.SetValue(0);
        Level().ChangeFightTime(-Level().fightTime.Value());
        driver.UntilWindow("ReLiveWin");
        // No room may stay occupied or on offer; one that was used may still need cleaning.
        EXPECT_THAT(RoomStates(), testing::Each(testing::AnyOf(RoomStatus::Idle, RoomStatus::Clean)));
        // Weak references become null when their guest is destroyed, so the wait below can tell
        // these guests from the new ones that the revive brings.
        std::vector<Weak<Guest>> sentAway;
        for (const auto& guest : Entities().Guests()) {
            if (guest->IsWalking()) {
                sentAway.emplace_back(guest.get());
            }
        }
        Play("tap ReLiveWin/btnDiamondRelive");
        // Extra time keeps the clock from ending the level again during the wait.
        Level().ChangeFightTime(100);
        const auto allGone = [&] {
            // Refilled with each check, so that guests who nobody serves meanwhile do not lose
            // patience and end the level.
            Entities().ResumePatience();
            return std::ranges::none_of(sentAway, [](const Guest* guest) { return guest != nullptr; });
        };
        driver.Until(allGone, "the guests who were sent away to leave", 60);
    }
};

// Each of the four rounds plays, pauses and quits, and the even ones also fail and revive. Since
// the next level starts in the same hotel, anything left behind would meet the following round,
// and the last start is played through to a win.
TEST_P(LastLevelTest, PausingRevivingAndQuittingAtAnyMomentLeaveNothingBehind) {
    Play(fmt::format("start-level {} 99999", GetParam()));
    ItemComponent::Instance().AddItemNum(ItemId::Diamond, 500);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        PlayAWhile(30);
        PauseAndContinue();
        PlayAWhile(30);
        if (round % 2 == 0) {
            RunOutOfTimeAndRevive();
            PlayAWhile(8);
        }
        QuitLevel(driver);

        driver.Until([] { return Entities().Guests().empty(); }, "the guests to leave", 60);
        EXPECT_THAT(RoomStates(), testing::Each(RoomStatus::Idle));
        driver.Wait(5);
        // ElementsAre with one matcher demands exactly one sound, so any loop left over from the
        // level fails the test.
        EXPECT_THAT(Audio::Get().Playing(), testing::ElementsAre(testing::HasSubstr("music_hotels")));
        Play("start-level");
    }
    Play("play-level");
}

// The counterpart of the test above: the same bot on the same level, but started with 0 instead of
// 99999, must lose.
TEST_P(LastLevelTest, IsLostWithoutUpgrades) {
    Play(fmt::format("start-level {} 0", GetParam()));
    EXPECT_FALSE(LevelBot(driver).Play());
}

// The level id becomes part of the test's name, so a failure tells which hotel it belongs to.
INSTANTIATE_TEST_SUITE_P(Hotels, LastLevelTest, testing::Values(11120, 12120, 13120, 14120, 15120),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace bellhop
