/*
 * Plays small animations on a rig with one bone and checks events, queued fades, track layering
 * and changes made by listeners. Events and completions are gathered in one string, so their
 * relative order is checked as well. Advance moves time and raises them; Position samples the
 * state without advancing it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "tests/engine/skeleton/RigFixture.h"

namespace bellhop {
namespace {

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() {
        state.Reset(ReadTestRig(R"(<Rig><Bone name="a"/>
            <Animation name="slide" length="1" ease="Linear" a.x="0 100" events="0:start 0.5:half 1:end"/>
            <Animation name="rise" length="1" ease="Linear" a.y="0 100"/>
            <Animation name="still" a.x="-8"/></Rig>)"));
        state.onEvent.Add({kUnowned, [this](const std::string& name) { heard += name + " "; }});
    }

    // Completions are written in angle brackets to tell them from events. The entry must not be
    // null, and has to be watched before the Advance that completes it.
    void Watch(TrackEntry* entry) {
        entry->onComplete = {kUnowned, [this](TrackEntry& done) { heard += "<" + done.Name() + "> "; }};
    }

    Vec2 Position() const {
        Pose pose;
        state.Sample(pose);
        return pose[0].position;
    }

    AnimationState state;
    std::string heard;
};

TEST_F(AnimationStateTest, ReportsEveryEventOnceHoweverLongTheFrames) {
    Watch(state.Play(0, "slide", true));
    state.Advance(0.5F);
    // This reaches 2.25: it finishes the first round, runs the whole second and starts a third, a
    // quarter of the way in, so x is 25.
    state.Advance(1.75F);
    EXPECT_EQ(heard, "start half end <slide> start half end <slide> start ");
    EXPECT_EQ(Position(), (Vec2{25, 0}));

    heard.clear();
    Watch(state.Play(0, "slide", false));
    state.Advance(3);
    state.Advance(3);
    EXPECT_EQ(heard, "start half end <slide> ");
    EXPECT_EQ(Position(), (Vec2{100, 0}));
}

TEST_F(AnimationStateTest, AQueuedAnimationFadesInWhenTheLoopComesRound) {
    state.Play(0, "rise", true);
    state.Advance(1.5F);
    // The queued animation waits for the end of the round at 2. At 2.25 it is 0.25 into a fade of
    // 0.5, so half of -8 shows.
    state.Queue(0, "still", true)->mix = 0.5F;
    state.Advance(0.25F);
    EXPECT_EQ(state.Current(0)->Name(), "rise");
    state.Advance(0.5F);
    EXPECT_EQ(state.Current(0)->Name(), "still");
    EXPECT_EQ(Position().x, -4);
    state.Advance(0.25F);
    EXPECT_EQ(Position(), (Vec2{-8, 0}));
}

TEST_F(AnimationStateTest, TracksLayerPauseAndEmpty) {
    // The tracks are started out of order, since the number decides the layering: "still" on track
    // 1 hides the x of "slide" below it, while "rise" adds y. Emptying track 1 lets the 50 through
    // again.
    state.Play(1, "still", false);
    state.Play(0, "slide", false);
    state.Play(2, "rise", false);
    state.Advance(0.5F);
    state.timeScale = 0;
    state.Advance(0.25F);
    EXPECT_EQ(Position(), (Vec2{-8, 50}));
    state.PlayEmpty(1);
    EXPECT_EQ(Position(), (Vec2{50, 50}));

    const LogCapture log;
    EXPECT_EQ(state.Play(0, "fly", false), nullptr);
    EXPECT_TRUE(log.Contains("\"fly\""));
    EXPECT_EQ(state.Current(0)->Name(), "slide");
}

TEST_F(AnimationStateTest, AListenerMayDropTheRig) {
    // "still" has no length and completes in the first Advance, so the rig is dropped while that
    // call is running. The events of "slide" from the same call are heard nonetheless.
    state.Play(0, "still", false)->onComplete = {kUnowned, [this] { state.Reset(nullptr); }};
    state.Play(1, "slide", true);
    state.Advance(0.75F);
    EXPECT_EQ(heard, "start half ");
    EXPECT_EQ(state.Current(1), nullptr);
}

}  // namespace
}  // namespace bellhop
