// The shipped lessons, followed by a bot that taps only where the hand points.

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/prefab/NodeBuilder.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/guide/GuideGroupModel.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/progress/LevelCompontents.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/script/Script.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

// Kills work by exception: the step callback throws Killed out of the running route,
// UntilItGetsThrough catches it, kills the game and starts the attempt again. What has been seen
// so far lives in the fixture and so outlasts every kill.
class TutorialTest : public GameTest {
protected:
    // Not derived from std::exception, so a handler for those does not stop it on its way up.
    struct Killed {};

    TutorialTest() { driver.playsTutorial = true; }

    /// From now on the game is killed at every step that it shows for the first time.
    void KillAtEveryNewStep() {
        driver.onTutorialStep = [this](const std::string& id) {
            const ItemComponent& inventory = ItemComponent::Instance();
            // Gold stands at index 0 and boosters 1 to 5 at the index of their number.
            std::vector<int> holdings{inventory.Gold()};
            for (int booster = 1; booster <= 5; ++booster) {
                holdings.push_back(inventory.GetItemNum(booster));
            }
            // emplace leaves an existing entry alone, so the map keeps the holdings of the first
            // showing. Each id kills once at most, which lets the repeated attempts come to an
            // end. When a step is shown again, its holdings are compared with the first ones, to
            // catch a gift or purchase that was granted twice.
            const auto [first, isNew] = holdingsAt.emplace(id, holdings);
            if (isNew) {
                throw Killed();
            }
            if (id.ends_with("_gift") || id.ends_with("_buy") || id.ends_with("_use")) {
                EXPECT_EQ(holdings, first->second) << id << " has granted again";
            }
        };
    }

    // The attempt must be able to start over from any saved state. A failed ASSERT inside it
    // returns normally and so ends the loop too.
    void UntilItGetsThrough(const std::function<void()>& attempt) {
        for (;;) {
            try {
                return attempt();
            } catch (const Killed&) {
                driver.Kill();
            }
        }
    }

    void PlayParagraphsThroughKills(const std::string& route) {
        std::ifstream file(driver.Options().engine.content / "playtest" / "lessons" / route);
        // A blank line starts a new paragraph, the unit that is repeated after a kill; paragraphs
        // already finished are not played again.
        std::vector<std::string> paragraphs(1);
        for (std::string line; std::getline(file, line);) {
            (line.empty() ? paragraphs.emplace_back() : paragraphs.back()) += line + '\n';
        }
        // A file that cannot be opened leaves one empty paragraph, which would pass without
        // playing anything.
        ASSERT_GT(paragraphs.size(), 1U);
        for (const std::string& paragraph : paragraphs) {
            UntilItGetsThrough([&] {
                // Made anew for each attempt, because the killed one has already read part of its
                // stream.
                std::istringstream steps(paragraph);
                Script(driver).Run(steps, route);
            });
        }
    }

    std::map<std::string, std::vector<int>> holdingsAt;
};

TEST_F(TutorialTest, ASlowReaderGetsThroughEveryStepOfEveryLessonByTheHand) {
    std::multiset<std::string> followed;
    driver.onTutorialStep = [&](const std::string& id) {
        followed.insert(id);
        const auto lost = [&tally = LevelCompontents::Instance().statistics] {
            return tally.lostGuestCount + tally.lostOrderCount;
        };
        const int lostBefore = lost();
        // The slow reader: in a level, 30 seconds pass at every step, and no guest or order may be
        // lost meanwhile.
        driver.Wait(FightLogic::Instance().Fighting() ? 30 : 0);
        EXPECT_EQ(lost(), lostBefore) << "a guest did not wait for " << id;
    };
    Play(
        "include lessons/first-levels\n"
        "expect upgradeitemlevel_11002 2\n"
        "include lessons/inn\n"
        "include lessons/hotels");

    for (const GuideJsonInfo& info : Assets::Get().LoadNow<GuideJsonInfos>(GuideJsonInfos::kAddress)->infos) {
        NodeBuilder lesson(Assets::Get().LoadNow<Blueprint>(info.name));
        for (const GuideStepModel& step : lesson.Root().Require<GuideGroupModel>()->GuideSteps()) {
            // Steps that go by themselves after a time need no hand and must not be reported.
            // Every other step must come exactly once, and the multiset also reveals one that came
            // twice.
            EXPECT_EQ(followed.count(step.id), step.HidesOn(GuideCondition::OnShowedTime) ? 0U : 1U) << step.id;
        }
    }
}

TEST_F(TutorialTest, KillsInTheFirstLevelsNeitherStrandThePlayerNorRepeatTheFirstUpgrade) {
    KillAtEveryNewStep();
    UntilItGetsThrough([this] {
        driver.EnsurePlaying();
        // Progress is read from the save on each round, so an attempt after a kill goes on from
        // the last level saved as won. If 11105 is already reached, the loop is skipped and only
        // the return to the hub remains.
        while (driver.Saved("chapterprogress_11") != "11105") {
            StartMainLevel(driver);
            ASSERT_TRUE(LevelBot(driver).Play());
            ReturnToHub(driver);
        }
        ReturnToHub(driver);
    });
    EXPECT_EQ(driver.Saved("upgradeitemlevel_11002"), "2");
    EXPECT_EQ(holdingsAt.at("FirstUpgrade_done"), holdingsAt.at("FirstUpgrade_open")) << "the gift is the price";
    EXPECT_THAT(driver.Saved("guide"),
                testing::StartsWith("GuideFirstGuests-GuideFirstUpgrade-GuideStartLevel-GuideCleaning"));
}

TEST_F(TutorialTest, ThePhonesQuestionIsAnsweredBeforeTheHandIsFollowed) {
    Play("play-level");
    const auto lessonInTheHub = [this] {
        // While no lesson covers the hub, the comma expression dismisses something and still
        // yields false, so the wait goes on.
        return (TutorialCoversScreen() && !LevelUnderWay()) || (DismissSomething(driver), false);
    };
    driver.Until(lessonInTheHub, "a lesson in the hub", 60);
    // The back key brings up the question while a lesson covers the screen. "hub" has to clear it
    // first, and without quitting the game.
    Play("key back\nsee Host/HostExit\nhub\ngone Host/HostExit 0");
    EXPECT_FALSE(Application::Get().quitting);
}

TEST_F(TutorialTest, KillsInTheInnsLessonsNeitherStrandThePlayerNorGrantTwice) {
    KillAtEveryNewStep();
    PlayParagraphsThroughKills("inn.play");
    // Index 1 is booster 1.
    EXPECT_EQ(holdingsAt.at("MoveSpeed_start").at(1), 2);
}

TEST_F(TutorialTest, KillsInTheLaterHotelsDoNotStrandThePlayer) {
    KillAtEveryNewStep();
    PlayParagraphsThroughKills("hotels.play");
    // Shows that the route really got as far as this step.
    EXPECT_TRUE(holdingsAt.contains("Till_till"));
}

}  // namespace
}  // namespace bellhop
