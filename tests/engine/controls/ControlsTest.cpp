/*
 * Builds small node trees from markup, drives them with simulated touches and keys, and reads the
 * controls' state afterwards. Input and layout take effect as frames run, so the driver has to
 * step time between an action and its check. Expected positions use a y axis that points up.
 */
#include "engine/controls/Button.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/ScrollArea.h"
#include "engine/controls/Toggle.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

using ControlsTest = SceneTest;

TEST_F(ControlsTest, ATapReachesOnlyWhatIsUncoveredAndUnclipped) {
    // With the root centred at (960, 540), the mask shows x from 760 to 1160 and the cover takes
    // 810 to 910. The tap at 860 meets the cover, the one at 1300 is on the button but clipped,
    // and the drag lets go outside.
    Node& root = Build(R"(
        <node size="400,100">
          <RectMask/>
          <node name="button" size="800,100"><Button/></node>
          <node name="cover" pos="-100,0" size="100"><Image touchable="true"/></node>
        </node>)");
    int clicks = 0;
    root.Require<Button>("button")->onClick.Add({&root, [&] { ++clicks; }});
    driver.TapAt({860, 540});
    driver.TapAt({1300, 540});
    driver.Drag({1000, 540}, {1000, 900});
    EXPECT_EQ(clicks, 0);

    // A mouse can press and release between two frames.
    Input::Get().Push({InputEvent::Type::PointerDown, {1000, 540}});
    Input::Get().Push({InputEvent::Type::PointerUp, {1000, 540}});
    driver.Wait(0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AScrollAreaGlidesOnSpringsBackAndTakesTheTouchFromItsButtons) {
    Node& root = Build(R"(
        <node include="ScrollList">
          <node name="Viewport/Content" size="800,3000"><Button/></node>
        </node>)");
    const ScrollArea& area = *root.Require<ScrollArea>();
    // The button lies on the content being dragged, so a touch that turns into a scroll must not
    // end as its click.
    root.Require<Button>("Viewport/Content")->onClick.Add({&root, [] { ADD_FAILURE() << "a drag clicked"; }});

    driver.Drag({960, 400}, {960, 600});
    const float released = area.Offset();
    EXPECT_NEAR(released, 200, 20);
    driver.Wait(3);
    EXPECT_GT(area.Offset(), released + 100);

    // Dragging 1400 back pulls the content past its start, which shows as a negative offset until
    // the spring returns it to 0.
    driver.Drag({960, 700}, {960, -700});
    EXPECT_LT(area.Offset(), -50);
    driver.Wait(2);
    EXPECT_NEAR(area.Offset(), 0, 0.01);
}

TEST_F(ControlsTest, ALayoutWrapsFitsAndSkipsInactiveChildren) {
    Node& root = Build(R"(
        <node>
          <LayoutGroup wrap="2" spacing="10,20" padding="5" fit="true"/>
          <node name="a" size="100,40"/><node name="off" size="500" active="false"/>
          <node name="b" size="50,20"/><node name="c" size="60,30"/>
        </node>)");
    driver.Frame();
    // Width is 5 + 100 + 10 + 50 + 5 = 170 and height is 5 + 40 + 20 + 30 + 5 = 100. Counting the
    // inactive child would push b into the second row.
    EXPECT_EQ(root.Size(), (Vec2{170, 100}));
    // Positions are centres measured from the middle of the parent: -85 + 5 + 50 = -30 across and
    // 50 - 5 - 20 = 25 up.
    EXPECT_EQ(root.At("a").Position(), (Vec2{-30, 25}));
    EXPECT_EQ(root.At("b").Position(), (Vec2{55, 25}));
    EXPECT_EQ(root.At("c").Position(), (Vec2{0, -30}));
}

TEST_F(ControlsTest, AFieldTakesChineseFromAnInputMethodUpToItsLimit) {
    InputField& field = *Build(R"(<node name="field" include="TextField"><InputField characterLimit="4"/></node>)")
                             .Require<InputField>();
    std::vector<std::string> finished;
    field.onEndEdit.Add({&field, [&](const std::string& text) { finished.push_back(text); }});
    driver.Type("ignored");
    driver.Tap("field");
    driver.Send({.type = InputEvent::Type::Composition, .text = "ling"});
    EXPECT_EQ(TextAt("field/Text"), "ling");
    // Text still being composed is displayed but is not yet part of the value.
    EXPECT_EQ(field.Text(), "");

    // The limit counts characters, not bytes, so four of the six stay. Left and Backspace then
    // remove the third, and the new character takes its place.
    driver.Type("铃铛酒店老板");
    driver.Press(Key::Left);
    driver.Press(Key::Backspace);
    driver.Type("小");
    driver.TapAt({10, 10});
    EXPECT_THAT(finished, testing::ElementsAre("铃铛小店"));
    EXPECT_FALSE(Input::Get().typingArea);
}

TEST_F(ControlsTest, DropdownsAndGroupedTogglesKeepOneChoice) {
    Node& root = Build(R"(
        <node>
          <ToggleGroup/>
          <node name="left" pos="-400,0" size="80"><Toggle isOn="true"/></node>
          <node name="right" pos="400,0" size="80"><Toggle/></node>
          <node name="pick" include="DropdownField"/>
        </node>)");
    // The second tap must not switch off the toggle that is already chosen.
    Play("tap right\ntap right");
    EXPECT_FALSE(root.Require<Toggle>("left")->IsOn());
    EXPECT_TRUE(root.Require<Toggle>("right")->IsOn());

    root.Require<Dropdown>("pick")->SetOptions({"甲", "乙", "丙"});
    Play("tap pick\ntap List/*=丙\ngone List\ntext pick/Text 丙");
    EXPECT_EQ(root.Require<Dropdown>("pick")->Value(), 2);
}

}  // namespace
}  // namespace bellhop
