/*
 * Reads the state of the running tutorial, taps where its glove points, and plays through or skips
 * lessons. PlayThroughLesson keeps the game going in steps of a tenth of a second until the save
 * names the lesson and no tutorial is running. SkipTutorial writes that same save entry, short
 * names joined by hyphens, so the two must agree on its format.
 */
#include "playtest/bot/Tutorial.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "framework/save/DataUtils.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/guide/GuideGroupModel.h"
#include "level/fight/FightLogic.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "playtest/driver/Widgets.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// Longer than the hole takes to open.
constexpr double kReadingSeconds = 0.7;
constexpr double kLongestWaitForLesson = 120;

/// The screen point that the tutorial's glove is tapping, if one is to be seen.
std::optional<Vec2> WhereTheHandPoints() {
    const GuideGroupModel* group = GuideCompontent::Instance().CurGroup();
    const Node* glove = group ? GuideTarget::FindBelow(group->node(), "glove", /*activeOnly=*/true) : nullptr;
    return glove ? std::optional(ScreenPointOf(*glove->Parent())) : std::nullopt;
}

}  // namespace

bool TutorialCoversScreen() {
    const GuideCompontent& guide = GuideCompontent::Instance();
    // Without a current group there is no hole to ask, so a tutorial that is under way counts as
    // covering the screen.
    return guide.CurGroup() ? guide.CurGroup()->node().Require<HoleImage>()->Live() : guide.Guideing();
}

bool FollowTutorial(GameDriver& driver) {
    if (!WhereTheHandPoints()) {
        return false;
    }
    driver.Wait(kReadingSeconds);
    // Looked up again, because the glove may have moved or gone during the wait.
    const std::optional<Vec2> point = WhereTheHandPoints();
    if (!point || !WindowMgr::Instance().CanClick()) {
        return false;
    }
    // Told before the tap, which may already move the tutorial on to another step.
    if (driver.onTutorialStep) {
        driver.onTutorialStep(GuideCompontent::Instance().CurGroup()->CurStep()->id);
    }
    driver.TapAt(*point);
    return true;
}

void PlayThroughLesson(GameDriver& driver, std::string_view shortName) {
    const auto over = [&] {
        const std::string seen = driver.Saved(PlayerPrefsKey::GUIDE.key);
        // Whole names are compared: with "a-bc" saved, "bc" has been seen and "b" has not. A saved
        // name is not enough while the tutorial still runs.
        return std::ranges::count(Split(seen, '-'), shortName) > 0 && !GuideCompontent::Instance().Guideing();
    };
    LevelBot bot(driver);
    for (const std::int64_t start = driver.PlayedFrames(); !over(); driver.Wait(0.1)) {
        if (driver.SecondsSince(start) > kLongestWaitForLesson) {
            throw PlaytestFailure(fmt::format("the lesson {} does not come or end; {}", shortName, DescribeScreen()));
        }
        if (FightLogic::Instance().Fighting()) {
            bot.PlayFor(0.1);
        } else if (TutorialCoversScreen() || WindowMgr::Instance().PopPanelHasChildShow()) {
            DismissSomething(driver);
        }
    }
}

void SkipTutorial() {
    std::vector<std::string> names;
    if (const auto list = Assets::Get().LoadNow<GuideJsonInfos>(GuideJsonInfos::kAddress)) {
        for (const GuideJsonInfo& info : list->infos) {
            names.push_back(GuideJsonInfo::ShortName(info.name));
        }
    }
    DataUtils::LocalSaveStringData(PlayerPrefsKey::GUIDE.key, fmt::to_string(fmt::join(names, "-")));
}

}  // namespace bellhop
