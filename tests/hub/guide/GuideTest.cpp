// The guide's rules, with lessons written for the purpose.

#include <fmt/format.h>

#include <fstream>

#include "hub/dialog/SceneDialogCompontent.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/guide/GuideGroupModel.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/HotelInstallation.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "level/staff/Waiter.h"
#include "playtest/bot/Tutorial.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using enum GuideCondition;

// Writes lessons into a scratch folder that the driver uses as its data, then raises their
// triggers by hand and follows the id of the current step. The tests write all their lessons
// before they start the game.
class GuideTest : public GameTest {
protected:
    GuideTest() {
        driver.playsTutorial = true;
        driver.Options().data = data_.Path();
    }
    // Ends the game while the scratch folder still exists: this body runs before the members are
    // destroyed.
    ~GuideTest() override { driver.Kill(); }

    /// Lists a lesson that starts on OnThrow with `trigger`, or else right after another. Without steps it has no file.
    void Lesson(std::string_view name, std::string_view trigger, bool free, std::string_view steps) {
        entries_.push_back(fmt::format(
            R"({{"name": "Data/{}.prefab", "showCondition": {{"condition": {}, "param": "{}"}}, "free": {}}})", name,
            static_cast<int>(trigger.empty() ? OnLastHide : OnThrow), trigger, free));
        // Each call writes the whole list again with the new entry at its end, so the order of the
        // calls is the order of the lessons. The temporary stream is closed at the end of the
        // statement, which puts the file on disk before the game can read it.
        std::ofstream(data_.Path() / "GuideDatas.json")
            << fmt::format(R"({{"infos": [{}]}})", fmt::join(entries_, ","));
        if (!steps.empty()) {
            std::ofstream(data_.Path() / fmt::format("{}.prefab", name))
                << fmt::format(R"(<node include="Guide"><GuideGroupModel>{}</GuideGroupModel></node>)", steps);
        }
    }

    void ReachHub() { Play("include saves/early\nhub"); }

    // With a wait of 0 no game time passes before the next call, so a test can raise further
    // triggers while a lesson is still loading.
    void Raise(std::string_view trigger, double wait = 0.1) {
        GuideCompontent::Instance().AttachCondition(OnThrow, trigger);
        driver.Wait(wait);
    }

    // Tells three states apart: no lesson runs, a lesson runs but waits for its next step to show,
    // or a step is showing.
    static std::string Step() {
        const GuideGroupModel* group = GuideCompontent::Instance().CurGroup();
        return !group ? "no lesson" : group->CurStep() ? group->CurStep()->id : "between steps";
    }

    static bool Shown(std::string_view window) { return WindowMgr::Instance().HasShow(window); }

private:
    ScratchFolder data_;
    std::vector<std::string> entries_;
};

TEST(GuideJsonInfoTest, ALessonIsDroppedOnlyWhenItsLevelHasPassed) {
    // The cases are judged at level 11105: 11104 has passed, 11105 itself has not, and a parameter
    // without a level, such as "CheckIn", does not expire. After an OnLastHide without a parameter
    // the second condition decides, so 11104 there drops the lesson, while an empty second
    // condition keeps it.
    const struct {
        GuideConditionData show;
        GuideConditionData orShow;
        bool kept;
    } cases[] = {
        {{OnFightStart, "11104"}, {}, false},
        {{OnFightStart, "11105"}, {}, true},
        {{OnWinShow, "MainWin,11104"}, {}, false},
        {{OnWinHide, "MainWin,11105"}, {}, true},
        {{OnWinShowEnd, "MainWin"}, {}, true},
        {{OnGuestArrived, "CheckIn"}, {OnFightStart, "11101"}, true},
        {{OnLastHide, ""}, {OnEnterMain, "11104"}, false},
        {{OnLastHide, ""}, {}, true},
        {{None, "11104"}, {OnGuestShowNeed, "14713"}, false},
    };
    for (const auto& [show, orShow, kept] : cases) {
        EXPECT_EQ((GuideJsonInfo{"A", show, orShow}.CanStillCome(11105)), kept) << show.param << '/' << orShow.param;
    }
}

TEST_F(GuideTest, TheMainLineGoesInOrderPastAMissingFileAndIsRemembered) {
    Lesson("Missing", "first", false, "");
    Lesson("Second", "second", false, R"(
        <step id="timed" hide="OnShowedTime 1"/>
        <step id="off" enable="false" hide="OnThrow never"/>
        <step id="window" show="OnThrow never" orShow="OnThrow go" hide="OnWinHide Some,11104"/>)");
    Lesson("Third", "", false, R"(<step id="follows" hide="OnThrow never"/>)");
    driver.allowedErrors = {"Missing"};
    ReachHub();

    // The main line stands at "Missing", so the trigger of the second lesson does nothing yet.
    // "first" then reaches the lesson without a file, which is passed over with an error, and the
    // same "second" now works.
    Raise("second");
    EXPECT_EQ(Step(), "no lesson");
    Raise("first");
    Raise("second");
    EXPECT_EQ(Step(), "timed");
    // "timed" ends after its second, and "off" is skipped because it is disabled. "window" then
    // waits for one of its two show conditions, of which only the alternative, "go", ever comes.
    driver.Wait(1);
    EXPECT_EQ(Step(), "between steps");
    Raise("go");
    EXPECT_EQ(Step(), "window");
    // The event names just the window, yet it satisfies the step's "Some,11104". As this was the
    // last step, "Third", which has no trigger of its own, follows at once.
    GuideCompontent::Instance().AttachCondition(OnWinHide, "Some");
    driver.Wait(0.1);
    EXPECT_EQ(Step(), "follows");
    EXPECT_EQ(WindowMgr::Instance().ShieldNum(), 0);
    // "Third" is still running and therefore not yet recorded.
    EXPECT_EQ(driver.Saved("guide"), "Missing-Second");

    Play("restart\nhub");
    Raise("second");
    EXPECT_EQ(Step(), "no lesson");
}

TEST_F(GuideTest, OfTwoLessonsThatMatchOneRunsAndHearsWhatHappenedWhileItLoaded) {
    Lesson("One", "both", true, R"(<step id="a" hide="OnThrow x"/><step id="b" show="OnThrow y" hide="OnThrow z"/>)");
    Lesson("Two", "both", true, R"(<step id="gift" hide="OnThrow z" onShow="AddItem 1,3; AddItem 1,3; AddItem 1"/>)");
    ReachHub();

    // Both lessons match, and no time passes before "x" and "y" are raised. They must be kept and
    // replayed to the chosen lesson: "x" ends step "a" and "y" shows "b". If they were lost, the
    // lesson would still be at "a".
    Raise("both", 0);
    Raise("x", 0);
    Raise("y", 0.2);
    EXPECT_EQ(Step(), "b");
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(1), 0) << "the discarded lesson must have no effect";

    // "z" finishes the first lesson, so the same trigger now goes to the second. Its gift names
    // "1,3" twice and "1" once: the repeated parameter counts once and a missing amount means one,
    // which makes 3 + 1 = 4 and not 7.
    Raise("z");
    Raise("both");
    EXPECT_EQ(Step(), "gift");
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(1), 4) << "one grant for each distinct parameter";
    Raise("z");
    Raise("both");
    EXPECT_FALSE(GuideCompontent::Instance().Guideing());
}

TEST_F(GuideTest, OnlyASettledHoleLetsATapThrough) {
    Lesson("Taps", "go", true, R"(
        <step id="anywhere" widget="MainWin/btnSet" text="40001" hide="OnClickScreen"/>
        <step id="hole" widget="MainWin/btnSet" hole="Circel"/>)");
    ReachHub();
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const Vec2 settings = ReachablePoint("MainWin/btnSet").value();
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const Vec2 play = ReachablePoint("MainWin/btnLevelInfo").value();

    Raise("go", 1);
    driver.TapAt(settings);
    EXPECT_EQ(Step(), "hole");
    // The hole needs time to settle. A tap on its target after 0.3 seconds leaves the step in
    // place, and so does a tap beside it when a further second has passed. Only the last tap, on
    // the target of the settled hole, both ends the step and reaches the button.
    driver.Wait(0.3);
    driver.TapAt(settings);
    driver.Wait(1);
    driver.TapAt(play);
    EXPECT_EQ(Step(), "hole");
    EXPECT_FALSE(WindowMgr::Instance().PopPanelHasChildShow());

    driver.TapAt(settings);
    EXPECT_EQ(Step(), "no lesson");
    EXPECT_TRUE(Shown(WinName::Set));
}

TEST_F(GuideTest, ALessonStandsAsideForAPopUpAndGivesUpWhereItCannotGoOn) {
    Lesson("Covered", "covered", true, R"(<step id="play" widget="MainWin/btnLevelInfo"/>)");
    Lesson("NoTarget", "target", true, R"(<step id="a" widget="SetWin/btnClose"/>)");
    Lesson("NoCondition", "condition", true,
           R"(<step id="a" hide="OnShowedTime 0"/><step id="b" show="OnThrow never" hide="OnClickScreen"/>)");
    Lesson("NoEffect", "effect", true, R"(<step id="a" widget="MainWin/gold/imgGold" hide="OnThrow never"/>)");
    Lesson(
        "Saved", "saved", true,
        R"(<step id="a" hide="OnShowedTime 0" saveGroup="true"/><step id="b" show="OnThrow never" hide="OnClickScreen"/>)");
    ReachHub();

    // The settings window is open when the trigger comes, though the step's target lies in the
    // main window. The lesson has to wait and can be followed once the window is closed.
    Play("tap MainWin/btnSet\nuntil SetWin");
    Raise("covered");
    Play("tap SetWin/btnClose\nlesson Covered\ntap LevelDataWin/btnClose\nhub");

    // None of these can finish: the first points into a window that is not open, the other two
    // wait for a second step whose condition never comes. Each has started when checked, and "hub"
    // must still get through.
    for (const char* trigger : {"target", "condition", "saved"}) {
        Raise(trigger);
        EXPECT_NE(Step(), "no lesson");
        Play("hub");
    }
    Raise("effect");
    int taps = 0;
    // The hand points at a picture whose tapping does not end the step, so the lesson has to give
    // up by itself, here after four taps. The limit of ten only keeps the loop finite if it does
    // not.
    while (taps < 10 && FollowTutorial(driver)) {
        ++taps;
    }
    EXPECT_EQ(taps, 4);
    EXPECT_EQ(driver.Saved("guide"), "Covered-Saved") << "only what was finished or saved by a step";

    Raise("target");
    EXPECT_EQ(Step(), "no lesson") << "a lesson that gave up stays aside for the run";
    Play("restart\nhub");
    Raise("target");
    EXPECT_EQ(Step(), "a") << "and comes again from its first step in the next";
}

TEST_F(GuideTest, TheStaffKeepTheirLineUntilTheLessonIsOver) {
    Lesson("Quiet", "quiet", true, R"(<step id="a" hide="OnThrow next"/>)");
    ReachHub();
    Raise("quiet");
    // The request comes during the lesson and is held back. After the lesson the line appears
    // without being asked for again.
    SceneDialogCompontent::Instance().SmallTalk(ActorType::Waiter);
    driver.Wait(0.2);
    EXPECT_EQ(TextAt("SceneDialog/des"), std::nullopt);
    Raise("next");
    EXPECT_EQ(Step(), "no lesson");
    EXPECT_NE(TextAt("SceneDialog/des"), std::nullopt);
}

TEST_F(GuideTest, EventsStageALevelAndGivingUpThawsIt) {
    Lesson("Stage", "go", true, R"(
        <step id="staged" hide="OnThrow next"
              onShow="PauseFightTime 13; AddFoodToWaiter 11006,2; AddGuestSpeed 2; AddMachineSpeed Melon,0.5"/>
        <step id="moved" hide="OnThrow next" onShow="MoveGuestToAttach CheckIn; ChangeGuestPatience 3; AddItem x"/>
        <step id="lost" stop="nowhere"/>)");
    Play("start-level 11104");
    EntityMgr& entities = EntityMgr::Instance();
    driver.Until([&] { return entities.GetGuestById(1) != nullptr; }, "a guest");
    driver.Wait(0.2);
    const LevelCompontents& level = LevelCompontents::Instance();

    Raise("go");
    // Read after the first step has paused the fight time, so that the later checks can tell a
    // standing clock from a running one.
    const int clock = level.fightTime.Value();
    // Two portions were ordered, one for each hand.
    EXPECT_EQ(entities.waiter->leftHanderId.Value(), 11006);
    EXPECT_EQ(entities.waiter->rightHanderId.Value(), 11006);
    EXPECT_EQ(entities.GetGuestById(1)->guideAddSpeed, 2);
    EXPECT_EQ(entities.GetInstallByName("Melon")->guideAddSpeed, 0.5F);

    // The second step moves the guest and cuts its patience, which shows as one count in the
    // statistics. The faulty AddItem reports an error without stopping the lesson. Three seconds
    // later the clock has not moved and no second guest has come.
    Raise("next", 3);
    EXPECT_EQ(level.statistics.redPatienceCount, 1);
    EXPECT_THAT(driver.log().TakeErrors(), testing::ElementsAre(testing::HasSubstr("AddItem cannot take \"x\"")));
    EXPECT_EQ(level.fightTime.Value(), clock);
    EXPECT_EQ(entities.GetGuestById(2), nullptr);

    // The third step has a stop that does not exist, so the lesson gives up. The fight time counts
    // down, so a smaller value shows that it runs again.
    Raise("next", 6);
    EXPECT_EQ(Step(), "no lesson");
    EXPECT_LT(level.fightTime.Value(), clock);
}

}  // namespace
}  // namespace bellhop
