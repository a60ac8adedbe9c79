/*
 * Moves a simulated player between levels by tapping widgets: it closes windows, turns the chapter
 * map and starts levels. ComeToRest is the loop underneath, waiting and then calling a move until
 * an arrival test has held for a while or a level runs. ReturnToHub gives it DismissSomething as
 * the move, and the errands that need the hub go through ReturnToHub before they tap on. Nothing
 * is remembered between calls, since the state is read afresh from the game's singletons. A way
 * that does not lead to the goal ends in a PlaytestFailure.
 */
#include "playtest/bot/Errands.h"

#include <fmt/format.h>

#include <optional>
#include <span>

#include "engine/core/Application.h"
#include "hub/chapter/ChapterWin.h"
#include "level/fight/FightLogic.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/driver/Widgets.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

// ComeToRest looks every half second, so this takes two good looks in a row.
constexpr double kRestSeconds = 1;
// Counted from the start of the call, however many moves have been made since.
constexpr double kLongestWayBack = 300;

/// The ways out of the phone's dialogs, which lie above everything that the game shows, the tutorial's hand included.
/// The pages that only inform have nothing to cancel.
constexpr std::string_view kWaysOutOfThePhone[] = {"Host/btnCancel", "HostAgreement/btnOk", "HostPrivacy/btnOk",
                                                   "HostAgeTip/btnOk"};

/// The buttons that lead out of a window without spending anything, the most harmless first.
constexpr std::string_view kWaysOut[] = {
    "btnDesClose",
    "btnExChangeClose",
    "btnClose",
    "btnCloseRelive",
    "btnCloseRePlay",
    "btnNext",
    "closeBtn",
    "btnBack",
    "btnContinue",
    "btnCancel",
    "btnYes",
    "SpurLevelWin/btnExit",
    "ChapterWin/btnExit",
    "LeagueRankWin/btnPlay",
};

/// For a window with no way out but onwards: its first button that a finger can reach.
bool TapAnyButtonOfFrontWindow(GameDriver& driver) {
    // One point stands for the whole window: the front pop-up is the one that contains the first
    // node hit here.
    const std::vector<Node*> hits = PointerRouter::HitTest(Vec2{960, 540});
    for (const WindowBase* window : WindowMgr::Instance().ShownWindows()) {
        if (hits.empty() || window->winType != WinType::Pop || !window->IsLoaded() ||
            !hits.front()->IsWithin(window->Transform())) {
            continue;
        }
        for (Node* node : window->Transform().Subtree()) {
            const auto point =
                node->ActiveInScene() && node->Get<PressHandler>() ? ReachablePoint(*node) : std::nullopt;
            if (point) {
                driver.TapAt(*point);
                return true;
            }
        }
    }
    return false;
}

// With, say, four hotels to a page, going from the second hotel to the seventh turns the page
// first, and then steps sideways one hotel at a time. Equal arguments would answer "left", so the
// caller stops before that.
std::string_view MapButtonTowards(int hotel, int selected) {
    const auto page = [](int id) { return (id - HotelIds::FirstHotel) / ChapterWin::kHotelsToAPage; };
    if (page(hotel) != page(selected)) {
        return hotel > selected ? "ChapterWin/btnNextChapter" : "ChapterWin/btnLastChapter";
    }
    return hotel > selected ? "ChapterWin/btnRight" : "ChapterWin/btnLeft";
}

}  // namespace

bool AtRestIn(std::string_view window) {
    const WindowMgr& windows = WindowMgr::Instance();
    return windows.ShownWindows().size() == 1 && windows.HasShow(window) && windows.CanClick() &&
           !LevelMgr::Instance().IsAutoOpening() && !TutorialCoversScreen();
}

bool LevelUnderWay() {
    // A paused fight does not count. If it did, ReturnToHub would end at once when called from the
    // pause window.
    const FightLogic& fight = FightLogic::Instance();
    return (fight.Fighting() && !fight.Pause()) || WindowMgr::Instance().HasShow(WinName::LevelTarget);
}

bool DismissSomething(GameDriver& driver) {
    // Has three answers: nothing means that no path was reachable and the next group may be tried,
    // while true or false is the result of the one tap that was attempted.
    const auto tapFirstOf = [&driver](std::span<const std::string_view> paths) -> std::optional<bool> {
        for (const std::string_view path : paths) {
            if (ReachablePoint(path)) {
                return driver.TryTap(path);
            }
        }
        return std::nullopt;
    };
    if (const std::optional<bool> tapped = tapFirstOf(kWaysOutOfThePhone)) {
        return *tapped;
    }
    // While the tutorial covers the screen it alone decides, and the window buttons below are not
    // tried even if it makes no tap.
    if (TutorialCoversScreen()) {
        return FollowTutorial(driver);
    }
    if (const std::optional<bool> tapped = tapFirstOf(kWaysOut)) {
        return *tapped;
    }
    return TapAnyButtonOfFrontWindow(driver);
}

void ReturnToHub(GameDriver& driver) {
    ComeToRest(
        driver, [] { return AtRestIn(WinName::Main); }, [&driver] { DismissSomething(driver); });
}

// Coming back does not prove arrival, because a level under way or a closing game ends the loop
// too. Callers that depend on the place check it afterwards.
void ComeToRest(GameDriver& driver, const std::function<bool()>& arrived, const std::function<void()>& move) {
    const std::int64_t start = driver.PlayedFrames();
    std::int64_t restingSince = start;
    // A game that is closing, as it does after its data is cleared, shuts the input and has no rest to come to.
    while (driver.SecondsSince(restingSince) < kRestSeconds && !LevelUnderWay() && !Application::Get().quitting) {
        if (driver.SecondsSince(start) > kLongestWayBack) {
            throw PlaytestFailure(fmt::format("there is no way back to the hub; {}", DescribeScreen()));
        }
        // The wait comes before the look, so that the previous move has had time to show its
        // effect.
        driver.Wait(0.5);
        if (!arrived()) {
            move();
            // Any move starts the rest anew, even one that found nothing to tap. A place that is
            // reached and then covered again has to be quiet for the full time once more.
            restingSince = driver.PlayedFrames();
        }
        driver.RequireCleanLog();
    }
}

void QuitLevel(GameDriver& driver) {
    driver.Tap("FightWin/btnPause");
    driver.Tap("FightPauseWin/btnExit");
    driver.Tap(LevelCompontents::Instance().IsSpurLevel() ? "SpurLevelExitWin/btnExit" : "FightExitWin/btnExit");
    ReturnToHub(driver);
}

void TurnMapTo(GameDriver& driver, int hotel) {
    driver.UntilWindow(WinName::Chapter);
    // A reference, not a copy: the loop has to see the selection change as the game answers the
    // taps.
    const int& selected = LevelCompontents::Instance().profits.selectHotelId;
    while (selected != hotel) {
        // A delivery that falls due as the map opens brings its window up over the map.
        ComeToRest(
            driver, [] { return AtRestIn(WinName::Chapter); }, [&driver] { DismissSomething(driver); });
        driver.Tap(MapButtonTowards(hotel, selected));
        driver.Wait(0.5);
    }
}

void SwitchHotel(GameDriver& driver, int hotel) {
    ReturnToHub(driver);
    driver.Tap("MainWin/btnChapter");
    TurnMapTo(driver, hotel);
    const LevelCompontents& progress = LevelCompontents::Instance();
    // The map numbers its hotels within the page, so with four to a page the seventh hotel, at
    // offset 6, is slot 2.
    driver.Tap(fmt::format("ChapterWin/Hotel#{}", (hotel - HotelIds::FirstHotel) % ChapterWin::kHotelsToAPage));
    driver.UntilWindow(WinName::Main);
    ReturnToHub(driver);
    // ReturnToHub also ends when a level starts by itself, so the hotel is checked here and not
    // taken for granted.
    if (progress.CurChapter() != hotel) {
        throw PlaytestFailure(fmt::format("the map has led to hotel {}, not {}", progress.CurChapter(), hotel));
    }
}

void StartMainLevel(GameDriver& driver) {
    ReturnToHub(driver);
    const auto started = [&driver] {
        // The furthest step is tried first and the chain stops at the first success, so the hub's
        // button is reached only when the level window offers nothing to tap. Each poll thus moves
        // on by one step.
        FollowTutorial(driver) || driver.TryTap("LevelDataWin/btnEasy") ||
            driver.TryTap("LevelDataWin/btnDifficulty") || driver.TryTap("MainWin/btnLevelInfo");
        return FightLogic::Instance().InFighScene();
    };
    // ReturnToHub may have ended because a level began by itself, and then there is nothing left
    // to tap.
    if (!LevelUnderWay()) {
        driver.Until(started, "the level to start");
    }
}

void StartSpurLevel(GameDriver& driver) {
    if (!AtRestIn(WinName::SpurLevel)) {
        ReturnToHub(driver);
    }
    const auto started = [&driver] {
        // Runs from the last window back to the hub as for a main level, with the delivery's
        // button as the final resort.
        FollowTutorial(driver) || driver.TryTap("SpurLevelStartWin/btnEasy") ||
            driver.TryTap("SpurLevelStartWin/btnDifficulty") || driver.TryTap("SpurLevelWin/btnLevelInfo") ||
            driver.TryTap("MainWin/btnSpurLevel") || driver.TryTap("ExpressWin/btnReceive");
        return FightLogic::Instance().InFighScene();
    };
    driver.Until(started, "the spur level to start");
}

}  // namespace bellhop
