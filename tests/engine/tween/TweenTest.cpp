/*
 * Runs tweens and timers on a driven clock and compares where the node ends up with the order in
 * which callbacks append to a shared string. Positions in mid-flight are compared with a
 * tolerance, finished ones exactly.
 */
#include "engine/tween/Tweens.h"
#include "framework/presentation/DTContorl.h"
#include "framework/time/TimerMgr.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

struct TweenTest : SceneTest {
    Action Note(std::string name) {
        return {kUnowned, [this, name] { notes += name; }};
    }

    Node& node = Build("<node/>");
    std::string notes;
};

TEST_F(TweenTest, StepsOfASequenceStartWhereThePreviousOneEnded) {
    // After 2.5 seconds the move and the wait are over and the linear third step is half done,
    // hence a height of 30.
    Tweens::Sequence({Tweens::Move(node, {100, 0}, 1).OnComplete(Note("a")), Tweens::Wait(node, 1),
                      Tweens::Move(node, {100, 60}, 1).SetEase(Ease::Linear)})
        .OnComplete(Note("b"));
    driver.Wait(2.5);
    EXPECT_LT(Distance(node.Position(), {100, 30}), 0.1F);
    EXPECT_EQ(notes, "a");
    driver.Wait(1);
    EXPECT_EQ(node.Position(), (Vec2{100, 60}));
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, OnlyATweenThatReachesItsEndCallsBack) {
    Node& doomed = Build("<node/>");
    Tweens::Move(doomed, {1, 1}, 1).OnComplete(Note("gone"));
    Tweens::Value(0, 1, 1, {&doomed, [] {}}).OnComplete(Note("ownerless"));
    Tweens::Sequence({Tweens::Wait(node, 0.1F), Tweens::Fade(doomed, 0, 1)}).OnComplete(Note("broken"));
    DTContorl::Move(node, {50, 0}, 1, Note("replaced"));
    driver.Wait(0.5);
    doomed.Destroy();
    DTContorl::Move(node, {0, 50}, 1, Note("a"));
    // Complete jumps to the end value and calls back without waiting nine seconds, so b is noted
    // before a.
    Tweens::Scale(node, {2, 2}, 9).OnComplete(Note("b")).Complete();
    driver.Wait(2);
    EXPECT_EQ(notes, "ba");
    EXPECT_EQ(node.Position(), (Vec2{0, 50}));
    EXPECT_EQ(node.Scale(), (Vec2{2, 2}));
}

TEST_F(TweenTest, AHitchMovesATweenAThirdOfASecondWhileTheTimersCountAllOfIt) {
    Tweens::Move(node, {90, 0}, 1).SetEase(Ease::Linear);
    TimerMgr::Instance().AddTimer(3, Note("scaled"));
    TimerMgr::Instance().AddTimer(3, Note("unscaled"), /*byScale=*/false);
    // The long frame moves the tween by 30 of 90, but both three-second timers still see 3.5
    // seconds.
    driver.SkipClock(3.5);
    EXPECT_LT(Distance(node.Position(), {30, 0}), 0.1F);
    EXPECT_EQ(notes, "scaledunscaled");
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenSpeedAndCanBePaused) {
    // The path is 120 long, so one second covers 60: 30 across, then 30 up. Equal time per leg
    // would leave the node at the corner.
    const Tween walk = Tweens::Path(node, {{30, 0}, {30, 90}}, 2, Tweens::PathKind::Straight).SetEase(Ease::Linear);
    driver.Wait(1);
    walk.Pause();
    driver.Wait(5);
    EXPECT_LT(Distance(node.Position(), {30, 30}), 0.1F);
    walk.Resume();
    driver.Wait(1.1);
    EXPECT_EQ(node.Position(), (Vec2{30, 90}));
}

}  // namespace
}  // namespace bellhop
