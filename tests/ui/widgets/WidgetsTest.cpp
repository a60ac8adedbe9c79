/*
 * Builds single widgets from small pieces of markup and checks them at chosen moments: buttons,
 * sprites, countdowns, rolling numbers and the animations of windows. The driver advances the
 * time, so a check made without a wait shows what a call does at once, and one after a wait shows
 * where an animation ends. Several waits are longer than the effect needs, in order to catch
 * anything that would still change the widget later.
 */
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/time/TimeUtils.h"
#include "tests/support/GameTest.h"
#include "ui/widgets/AutoSizeImage.h"
#include "ui/widgets/JumpingNumberTextComponent.h"
#include "ui/widgets/UICountDown.h"
#include "ui/widgets/UIExp.h"
#include "ui/widgets/ZButton.h"
#include "ui/window/WinPopAni.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using WidgetsTest = SceneTest;

TEST_F(WidgetsTest, AButtonIgnoresDragsAndTapsInItsCooldownAndComesBackToRest) {
    Node& node = Build(R"(<node size="300"><ZButton interval="0.5"/></node>)");
    int clicks = 0;
    node.Require<ZButton>()->AddListener({&node, [&] { ++clicks; }});
    // A movement of 10 counts as a drag and gives no click, while one of 9 still counts as a tap.
    driver.Drag({960, 540}, {970, 540});
    EXPECT_EQ(clicks, 0);
    driver.Drag({960, 540}, {969, 540});
    EXPECT_LT(node.Scale().x, 1);
    // This tap falls within the 0.5 second interval after the click, so the count stays at 1.
    driver.TapAt({960, 540});
    EXPECT_EQ(clicks, 1);
    driver.Wait(1);
    EXPECT_NEAR(node.Scale().x, 1, 1e-5);
    driver.TapAt({960, 540});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, TheLastSpriteAskedForWinsOverASlowerEarlierOne) {
    Image* image = Build("<node><Image/></node>").Require<Image>();
    UIExp::setSprite(image, "icon_gold");
    // One frame lets the first request get under way before two more follow; whichever finishes
    // loading last, the final request has to stand.
    driver.Frame();
    UIExp::setSprite(image, "item_1");
    UIExp::setSprite(image, "icon_key");
    driver.Wait(0.1);
    EXPECT_EQ(image->sprite->address, "icon_key");
}

TEST_F(WidgetsTest, AnAutoSizeImageFitsItsFirstBox) {
    Node& root = Build(R"(
        <node>
          <node name="grows" size="400"><Image/><AutoSizeImage/></node>
          <node name="stays" size="400"><Image/><AutoSizeImage limtMax="false"/></node>
        </node>)");
    for (AutoSizeImage* image : root.GetAllBelow<AutoSizeImage>()) {
        // The sprite is cleared first, to check that the box from the markup is still the one used
        // for the next sprite.
        image->SetNull();
        image->SetSprite("shadow");
    }
    driver.Frame();
    // The sprite is 160 by 40. Scaled by 2.5 it fills the width of the 400 box and is 100 high;
    // with limtMax off it keeps its own size.
    EXPECT_EQ(root.At("grows").Size(), (Vec2{400, 100}));
    EXPECT_EQ(root.At("stays").Size(), (Vec2{160, 40}));
}

TEST_F(WidgetsTest, ACountdownEndsAtZero) {
    Label* label = Build("<node><Label/></node>").Require<Label>();
    UICountDown countDown;
    countDown.Init(label, 3.7F, TimeUtils::MS);
    // Seconds are rounded down: 3.7 reads as 3, and 2.2 after 1.5 more seconds reads as 2.
    EXPECT_EQ(label->Text(), "00:03");
    driver.Wait(1.5);
    countDown.Pause();
    // The five paused seconds must not count, or the label would already be at zero. After
    // resuming, five more exceed the 2.2 left, and the text stops at 00:00 rather than going
    // below.
    driver.Wait(5);
    EXPECT_EQ(label->Text(), "00:02");
    countDown.Resume();
    driver.Wait(5);
    EXPECT_EQ(label->Text(), "00:00");
}

TEST_F(WidgetsTest, ANumberRollsInStepsAndAChangeThatGoesOnJoinsIt) {
    Node& root = Build(R"(
        <node>
          <JumpingNumberTextComponent numbers="a0,a1,a2" spares="b0,b1,b2"/>
          <node name="a0" size="40"><Label/></node><node name="b0" pos="0,40" size="40"><Label/></node>
          <node name="a1" size="40"><Label/></node><node name="b1" pos="0,40" size="40"><Label/></node>
          <node name="a2" size="40"><Label/></node><node name="b2" pos="0,40" size="40"><Label/></node>
        </node>)");
    auto& number = *root.Require<JumpingNumberTextComponent>();
    int completions = 0;
    number.OnComplete = {&root, [&] { ++completions; }};
    number.Change(0, 100);
    // The first step is taken within the call itself.
    EXPECT_EQ(number.CurNumber(), 4);
    // The roll goes on from the 4 on show instead of jumping to 100, now in steps of 6 towards
    // 153. Being joined into one roll, the two changes complete once.
    number.Change(100, 153);
    EXPECT_EQ(number.CurNumber(), 4 + 6);
    driver.Wait(3);

    std::string shown;
    for (const Label* digit : root.GetAllBelow<Label>()) {
        // Each place has two labels that take turns, and the one resting at height 0 is the digit
        // on show. The lowest digit comes first in the tree, so each one is put in front: 3, 53,
        // 153.
        shown.insert(0, digit->node().LocalPosition().y == 0 ? digit->Text() : "");
    }
    EXPECT_EQ(shown, "153");
    EXPECT_EQ(completions, 1);
}

TEST_F(WidgetsTest, APopAnimationClosesFromItsOwnStartAndTakesNoMoreTaps) {
    Node& root = Build(R"(
        <node>
          <WinPopAni type="scale">
            <open of="panel" from="0" to="1" time="1"/><close of="panel" from="1" to="0.5" time="0.2"/>
          </WinPopAni>
          <node name="panel" size="200"><Button/></node>
        </node>)");
    int shown = 0;
    WindowMgr::Instance().onMoment.Add(
        {&root, [&](WindowMoment moment, const std::string&) { shown += moment == WindowMoment::ShowEnd ? 1 : 0; }});
    // Only a tenth of the one-second opening has passed when the close begins.
    driver.Wait(0.1);
    bool closed = false;
    root.Require<WinPopAni>()->CloseWinAnim({&root, [&] { closed = true; }});
    // Taps are refused as soon as the close starts, not only when it ends.
    EXPECT_FALSE(ReachablePoint("panel"));
    // Two seconds outlast the opening's full length as well, so an open tween still running would
    // have moved the scale away from 0.5 and reported its end.
    driver.Wait(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(root.At("panel").Scale(), (Vec2{0.5F, 0.5F}));
    EXPECT_EQ(shown, 0) << "the open tween was cut short";
}

TEST_F(WidgetsTest, APopAnimationOpensFromItsStartAtEveryShowAndReportsItsNodeWhenItEnds) {
    Node& root = Build(R"(
        <node name="PopRoot">
          <WinPopAni type="position">
            <open of="panel" from="0,-300" to="0,0" time="0.4"/><close of="panel" from="0,0" to="0,-100" time="0.2"/>
          </WinPopAni>
          <node name="panel" size="200"/>
        </node>)");
    std::vector<std::string> shown;
    WindowMgr::Instance().onMoment.Add({&root, [&](WindowMoment moment, const std::string& name) {
                                            if (moment == WindowMoment::ShowEnd) {
                                                // The name reported is that of the node that holds
                                                // the animation, not of the panel it moves.
                                                shown.push_back(name);
                                            }
                                        }});
    const Node& panel = root.At("panel");
    driver.Wait(1);
    root.Require<WinPopAni>()->CloseWinAnim({});
    driver.Wait(1);
    EXPECT_EQ(panel.LocalPosition(), (Vec2{0, -100}));

    // Shown again, it starts over from the open record's start, not from where the close left it.
    root.SetActive(false);
    root.SetActive(true);
    // The start position applies as soon as the node is activated, before a frame passes, so the
    // panel is not seen at its old place.
    EXPECT_EQ(panel.LocalPosition(), (Vec2{0, -300}));
    driver.Wait(1);
    EXPECT_EQ(panel.LocalPosition(), (Vec2{0, 0}));
    // One entry for each showing; the close in between adds none.
    EXPECT_EQ(shown, (std::vector<std::string>{"PopRoot", "PopRoot"}));
}

}  // namespace
}  // namespace bellhop
