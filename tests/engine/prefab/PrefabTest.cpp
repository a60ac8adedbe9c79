/*
 * Builds node trees from prefab XML and checks overrides of an include, the messages for faulty
 * input, loading by address, and clip playback with its events. Build parses its text within the
 * call and throws on a fault, whereas Instantiate answers through a callback in a later frame.
 * Time moves when a test steps the driver.
 */
#include <fmt/format.h>

#include "engine/clip/ClipPlayer.h"
#include "engine/data/ContentError.h"
#include "engine/ui/Label.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using PrefabTest = SceneTest;

// Children and clips are matched by name and changed in place. The clip player here lists just
// "open", so finding "close" afterwards shows that clips are merged rather than replaced.
TEST_F(PrefabTest, AnIncludeIsOverriddenPieceByPiece) {
    Node& root = Build(R"(
        <node include="FramedPopup">
          <ClipPlayer><clip name="open" length="5"/></ClipPlayer>
          <node name="content/txtTitle"><Label text="标题"/></node>
          <node name="content/btnClose" remove="true"/>
          <node name="content/glow" index="0"/>
        </node>)");
    const Label* title = root.Require<Label>("content/txtTitle");
    EXPECT_EQ(title->Text(), "标题");
    EXPECT_EQ(title->color, kWhite);
    EXPECT_FALSE(root.Find("content/btnClose"));
    // An index of 0 moves the existing child to the front of its siblings.
    EXPECT_EQ(root.At("content").Child(0).name, "glow");
    EXPECT_EQ(root.Require<ClipPlayer>()->Length("open"), 5);
    EXPECT_TRUE(root.Require<ClipPlayer>()->Has("close"));
}

TEST_F(PrefabTest, AFaultNamesItsFileLineAndCauseAndLeavesNothingBehind) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<node name="a" size="1,x"/>)", "1,x"},
        {R"(<node name="a" sise="1"/>)", "sise"},
        {R"(<node name="a/b"/>)", "\"a\""},
        {R"(<node name="a"><Imag/></node>)", "Imag"},
        {R"(<node name="a"><Label colour="red"/></node>)", "colour"},
        {R"(<node name="a"><Image sprite="no_such_sprite"/></node>)", "no_such_sprite"},
        {R"(<ClipPlayer><clip name="c"><scale of="ghost" keys="0:1"/></clip></ClipPlayer>)", "ghost"},
        {R"(<ClipPlayer><clip name="c"><scale keys="0:1:Wobbly"/></clip></ClipPlayer>)", "Wobbly"},
        {R"(<node name="a"></nod>)", "mismatch"},
    };
    // The faulty text is wrapped so that it stands on the second line, which is why each message
    // must start with "Test.prefab:2:".
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT([text = fmt::format("<node>\n{}\n</node>", line)] { Build(text); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("Test.prefab:2:"), testing::HasSubstr(std::string(cause)))));
    }
    // Nodes made before a fault was met must be gone again, so the panel is empty after all the
    // cases.
    EXPECT_EQ(WindowMgr::Instance().MainPanel().ChildCount(), 0);
}

TEST_F(PrefabTest, LoadsAnswerInALaterFrameAndStayInsideTheContent) {
    std::vector<Node*> answers;
    // The second address climbs out of the asset folder. It is answered with null and one logged
    // error, in the same frame as the good one.
    for (const char* address : {"Spinner", "Assets/../data/string.csv"}) {
        Assets::Get().Instantiate(address, nullptr, {kUnowned, [&](Node* node) { answers.push_back(node); }});
    }
    EXPECT_TRUE(answers.empty());
    driver.Frame();
    EXPECT_THAT(answers, testing::ElementsAre(testing::NotNull(), nullptr));
    EXPECT_THAT(driver.log().TakeErrors(), testing::ElementsAre(testing::HasSubstr("there is no asset")));
}

// The shift is added to the node's own position: a quarter of the way through, x is 10 + 25 = 35,
// and at the end it is 110. "out" ends at 1 and its handler starts "spin" from inside the event,
// so by 3.25 the laps at 2 and 3 have been raised and the one at 4 has not.
TEST_F(PrefabTest, AClipRaisesEachEventOnceAndItsHandlerMayPlayAnother) {
    Node& root = Build(R"(
        <node pos="10,0">
          <ClipPlayer>
            <clip name="out" end="done"><shift keys="0:0,0 1:100,0:Linear"/><event time="0.5" name="half"/></clip>
            <clip name="spin" loop="true" length="1" end="lap"/>
          </ClipPlayer>
        </node>)");
    ClipPlayer& player = *root.Require<ClipPlayer>();
    std::vector<std::string> events;
    player.onEvent.Add({&root, [&](const std::string& name) {
                            events.push_back(name);
                            if (name == "done") {
                                player.Play("spin");
                            }
                        }});
    player.Play("out");
    driver.Wait(0.25);
    EXPECT_NEAR(root.LocalPosition().x, 35, 0.1);
    driver.Wait(3);
    EXPECT_EQ(root.LocalPosition().x, 110);
    EXPECT_THAT(events, testing::ElementsAre("half", "done", "lap", "lap"));
}

}  // namespace
}  // namespace bellhop
