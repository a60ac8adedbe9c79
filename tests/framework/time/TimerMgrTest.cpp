/*
 * Checks when timers and frame callbacks run. Each callback adds a letter to a story and each
 * frame of Play a dot, so one string shows both the order within a frame and the frame itself.
 * Timers run ahead of the frame callbacks.
 */
#include "framework/time/TimerMgr.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

class TimerMgrTest : public FrameworkTest {
protected:
    Action Say(char letter) {
        return {kUnowned, [this, letter] { story += letter; }};
    }

    /// Runs frames of a quarter second and answers what has been said, with "." for the end of each frame.
    std::string Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(0.25);
            story += '.';
        }
        return std::exchange(story, {});
    }

    TimerMgr& timers = TimerMgr::Instance();
    std::string story;
};

TEST_F(TimerMgrTest, LoopsFireAsTheirRepeatSays) {
    // firstdo gives a call on top of the repeats: with 2 there are three. The count restarts at
    // the frame that fires, so a delay of 0.3 fires at 0.5, 1.0 and 1.5 seconds, not at 0.75. A
    // repeat of 0 fires once without waiting for its delay, -1 goes on, and -2 does not fire.
    const struct {
        float delay;
        bool firstdo;
        int repeat;
        const char* story;
    } cases[] = {
        {0.5F, true, 2, "x.x..x...."}, {0.3F, false, -1, ".x..x..x.."}, {0.01F, false, 3, "x.x.x....."},
        {5, false, 0, "x......."},     {0, false, -2, "......."},
    };
    for (const auto& loop : cases) {
        TimerData timer = timers.AddLoopTimer(loop.delay, Say('x'), loop.firstdo, loop.repeat);
        EXPECT_EQ(Play(7), loop.story);
        timer.Reset();
    }
}

TEST_F(TimerMgrTest, AHitchCountsInFullOnBothListsButFiresALoopOnce) {
    timers.AddLoopTimer(1, Say('l'));
    timers.AddTimer(2, Say('o'), false);
    timers.AddTimer(5, Say('p'));
    // Three periods of the loop fit in this frame, yet it says one "l" and counts anew from 3.5,
    // firing next at 4.5. "p" has counted all 3.5 seconds and so comes at 5.
    Frame(3.5);
    EXPECT_EQ(story, "lo");
    story.clear();
    EXPECT_EQ(Play(4), "...l.");
    EXPECT_EQ(Play(2), ".p.");
}

TEST_F(TimerMgrTest, ATimerAddedByACallbackWaitsForTheNextFrame) {
    timers.AddTimer(0, {kUnowned, [this] {
                            for (const char letter : std::string_view("abcd")) {
                                timers.AddTimer(0, Say(letter));
                            }
                        }});
    EXPECT_EQ(Play(3), ".abcd..");
}

TEST_F(TimerMgrTest, APauseInMidFrameStopsAllButTheUnscaledTimers) {
    timers.AddTimer(0, {&timers, &TimerMgr::Pause});
    timers.AddTimer(0.5F, Say('s'));
    timers.AddTimer(0, Say('u'), false);
    timers.AddUpdate(Say('f'));
    // The pause also holds back "f" in the very frame it is called in, and that frame adds nothing
    // to "s", which needs two full frames after Resume.
    EXPECT_EQ(Play(3), "u...");
    timers.Resume();
    EXPECT_EQ(Play(2), "f.sf.");
}

TEST_F(TimerMgrTest, APausedTimerKeepsItsDelay) {
    TimerData timer = timers.AddTimer(0.5F, Say('x'));
    Play(1);
    timer.Pause();
    EXPECT_EQ(Play(3), "...");
    timer.Resume();
    EXPECT_EQ(Play(2), "x..");
}

TEST_F(TimerMgrTest, ATimerEndsOnceHoweverItEnds) {
    TimerData early = timers.AddTimer(0.25F, Say('e'));
    // Passing true runs the callback as the timer ends, but a second call finds it ended and says
    // nothing. Without true, "c" ends silently, and an empty handle is accepted.
    timers.Reset(early, true);
    timers.Reset(early, true);
    timers.Reset(timers.AddTimer(0, Say('c')));
    timers.Reset(TimerData(), true);

    TimerData self = timers.AddTimer(0, {kUnowned, [&] {
                                             story += 's';
                                             self.Complate();
                                             self = {};
                                         }});
    auto owner = std::make_unique<Tracked>();
    const TimerData orphan = timers.AddLoopTimer(0, {owner.get(), Say('o')});
    owner.reset();

    EXPECT_EQ(Play(2), "es..");
    EXPECT_FALSE(orphan.Active());
}

TEST_F(TimerMgrTest, FrameCallbacksRunNewestFirstAndMayChangeTheList) {
    const Action removed = Say('r');
    // Runs after "b" and before "r" and "a". The removed "r" is skipped in this same frame, while
    // "n" waits for the next, where it leads as the newest.
    const Action changer{kUnowned, [&] {
                             timers.RemoveUpdate(removed);
                             timers.RemoveUpdate(changer);
                             timers.AddUpdate(Say('n'));
                         }};
    for (const Action& action : {Say('a'), removed, changer, Say('b')}) {
        timers.AddUpdate(action);
    }
    EXPECT_EQ(Play(2), "ba.nba.");
}

}  // namespace
}  // namespace bellhop
