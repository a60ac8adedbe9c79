/*
 * Shows toasts, the loading spinner, the description tip, the confirm window and a counting label
 * through UIUtils, and checks what is left on screen. Many steps issue several requests in a row,
 * because the rules tested concern how a later request treats an earlier one.
 */
#include "engine/scene/Canvas.h"
#include "tests/support/GameTest.h"
#include "ui/popups/SurePopWin.h"
#include "ui/popups/UIUtils.h"
#include "ui/widgets/LinkImageText.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using PopupsTest = SceneTest;

TEST_F(PopupsTest, ToastsAreThinnedOutAndReused) {
    UIUtils::ShowPopAlert(0, "一");
    driver.Wait(0.3);
    // Coming 0.3 seconds after the first toast, this one is dropped. The next comes 0.6 seconds
    // after the first and is shown, with the text of its id in place of the one passed.
    UIUtils::ShowPopAlert(0, "二");
    driver.Wait(0.3);
    UIUtils::ShowPopAlert(70013, "三");
    Play("text AlertTip#0 一\ntext AlertTip#1 提示\ngone AlertTip");
    UIUtils::ShowPopAlert(0, "四");
    EXPECT_EQ(TextAt("AlertTip"), "四");
    // The fourth toast reuses a node of the two that have faded, so the panel still holds two.
    EXPECT_EQ(WindowMgr::Instance().TipPanel().ChildCount(), 2);
}

TEST_F(PopupsTest, NoOrderOfShowingAndHidingLeavesASpinnerBehind) {
    UIUtils::ShowLoading();
    UIUtils::HideLoading();
    UIUtils::ShowLoading();
    // Shows are not counted: two of them give one spinner, and a single hide removes it.
    UIUtils::ShowLoading();
    driver.Wait(0.1);
    EXPECT_EQ(FindNodes("Loading").size(), 1U);
    UIUtils::HideLoading();
    UIUtils::ShowLoading();
    UIUtils::HideLoading();
    driver.Wait(0.1);
    EXPECT_TRUE(FindNodes("Loading").empty());
}

TEST_F(PopupsTest, TheDescriptionTipShowsTheLatestRequestOnScreenUntilATouch) {
    UIUtils::ShowDesTip("旧", {0, 0});
    // The point lies close to the right edge, so the box has to be pushed back inside. With the
    // last argument false it hangs below the point, hence a top under 0.
    UIUtils::ShowDesTip("靠近屏幕右边的一段很长的说明", {930, 0}, false);
    Play("text DesTip 靠近屏幕右边的一段很长的说明");
    const Rect box = FindNodes("DesTip/ZImage").front()->WorldRect();
    EXPECT_LE(box.max.x, kScreenSize.x / 2);
    EXPECT_LT(box.max.y, 0);
    Play("tap-at 5 5\ngone DesTip 0.1");
}

TEST_F(PopupsTest, OnlyALongConfirmTextTakesTapsOnItsLinks) {
    std::vector<std::string> followed;
    // The first text is short; the second gets twelve line breaks and becomes long. The list of
    // followed links is kept across both rounds, so it grows to one only in the second.
    for (const std::string& tail : {std::string(), std::string(12, '\n') + "完"}) {
        UIUtils::ShowSurePop("请看<a href=user>用户协议</a>" + tail, {});
        WindowMgr::Instance()
            .GetWindow<SurePopWin>(WinName::SurePop)
            ->SetLinkClickBack({kUnowned, [&](const std::string& target) { followed.push_back(target); }});
        driver.UntilWindow(WinName::SurePop);
        Node& text = *FindNodes("txtDes").front();
        // The link's box is relative to the text's own corner, so that corner is added before
        // converting to screen coordinates.
        const Rect link = text.Get<LinkImageText>()->Layout().Links().at(0).boxes.at(0);
        driver.TapAt(Canvas::ToScreen(text.WorldRect().min + link.Center()));
        EXPECT_EQ(followed.size(), tail.empty() ? 0U : 1U);
        Play("tap btnCancel\ngone SurePopWin");
    }
    EXPECT_THAT(followed, testing::ElementsAre("user"));
}

TEST_F(PopupsTest, ACountUpShowsWholeNumbersAndAShortOneIsQuick) {
    Label* label = Build("<node><Label/></node>").Require<Label>();
    // Ten seconds are asked for, yet a change of only 7 is finished after 0.55.
    UIUtils::SetNumChangeAni(label, 5, 12, 10);
    driver.Wait(0.55);
    EXPECT_EQ(label->Text(), "12");
    UIUtils::SetNumChangeAni(label, 0, 123456789, 2);
    driver.Wait(1);
    // Halfway through the time the number is already past 90 million of 123 million, so it slows
    // down towards the end. The pattern must match the whole text, which rules out decimals.
    EXPECT_THAT(label->Text(), testing::MatchesRegex("9[0-9]{7}"));
    driver.Wait(1.1);
    EXPECT_EQ(label->Text(), "123456789");
}

}  // namespace
}  // namespace bellhop
