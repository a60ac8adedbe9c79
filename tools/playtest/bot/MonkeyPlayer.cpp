/*
 * Plays the game by weighted random deeds until the asked seconds of play have passed, and checks
 * the log and the item balances after each deed. Run loops over a deed, a short pause and the
 * checks, while Act rolls which deed comes next. A deed is noted before it is done, so the failure
 * message ends with the one that was under way. The monkey's choices all come from Roll, so
 * changing the order of the rolls changes what a seed plays.
 */
#include "playtest/bot/MonkeyPlayer.h"

#include <fmt/format.h>

#include "engine/scene/Canvas.h"
#include "engine/world/Camera.h"
#include "hub/scene/SceneControl.h"
#include "level/fight/FightLogic.h"
#include "level/inventory/ItemComponent.h"
#include "level/inventory/ItemConf.h"
#include "level/scene/LevelMgr.h"
#include "level/stop/AttachControl.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/driver/Widgets.h"

namespace bellhop {
namespace {

constexpr double kSecondsBetweenEscapes = 120;
constexpr std::size_t kDeedsRemembered = 25;

}  // namespace

void MonkeyPlayer::Run(double seconds) {
    driver_.EnsurePlaying();
    const std::int64_t start = driver_.PlayedFrames();
    try {
        for (std::int64_t lastEscape = start; driver_.SecondsSince(start) < seconds;) {
            Act();
            driver_.Wait(Roll(4) == 0 ? 0 : Roll(60) / 100.0);
            // A deed may have made the game ask to quit. It is then closed and launched again, as
            // the next deed needs a running game.
            if (Application::Get().quitting) {
                driver_.Close();
                driver_.EnsurePlaying();
            }
            if (driver_.SecondsSince(lastEscape) > kSecondsBetweenEscapes) {
                FindTheWayOut();
                lastEscape = driver_.PlayedFrames();
            }
            driver_.RequireCleanLog();
            CheckBalances();
        }
    } catch (const std::exception& error) {
        throw PlaytestFailure(fmt::format("{}\n  after:\n    {}", error.what(), fmt::join(deeds_, "\n    ")));
    }
}

void MonkeyPlayer::Act() {
    const bool playing = FightLogic::Instance().Fighting() && !FightLogic::Instance().Pause();
    // One roll is tested against rising limits, so a branch's share is the gap to the limit before
    // it: 20 to 27 is the back key, 0.8% of the deeds. A branch whose condition fails passes its
    // share on, so outside a fight whatever is left from 180 up becomes a button.
    const int roll = Roll(1000);
    if (roll < 3) {
        Restart();
    } else if (roll < 10) {
        const int jump = Roll(3) == 0 ? Roll(3 * 86400) : Roll(3600);
        Note(fmt::format("clock +{}", jump));
        driver_.SkipClock(jump);
    } else if (roll < 20) {
        Note("focus off and on");
        driver_.Send({InputEvent::Type::FocusLost});
        driver_.Wait(Roll(3));
        driver_.Send({InputEvent::Type::FocusGained});
    } else if (roll < 28) {
        Note("key back");
        driver_.Press(Key::Escape);
    } else if (roll < 80) {
        const Vec2 from = SomePoint();
        const Vec2 to = SomePoint();
        Note(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        driver_.Drag(from, to);
    } else if (roll < 180) {
        const Vec2 point = SomePoint();
        Note(fmt::format("tap-at {} {}", point.x, point.y));
        driver_.TapAt(point);
    } else if (TutorialCoversScreen() && roll < 500) {
        Note("follow the tutorial");
        FollowTutorial(driver_);
    } else if (playing && roll < 260) {
        // Some sensible play, or no level would ever be won.
        Note("play-level for a while");
        LevelBot(driver_).PlayFor(Roll(60));
    } else if (playing && roll < 930) {
        TapSomeStop();
    } else {
        TapSomeButton();
    }
}

void MonkeyPlayer::TapSomeButton() {
    std::vector<Node*> buttons = Scene::Get().Root().Subtree();
    std::erase_if(buttons, [](const Node* node) { return !node->ActiveInScene() || !node->Get<PressHandler>(); });
    // A button without a reachable point is struck out and another is drawn, so the loop ends at
    // the first tap or with an empty list.
    while (!buttons.empty()) {
        const auto chosen = buttons.begin() + Roll(buttons.size());
        if (const std::optional<Vec2> point = ReachablePoint(**chosen)) {
            Note("tap " + (*chosen)->Path());
            driver_.TapAt(*point);
            break;
        }
        buttons.erase(chosen);
    }
    if (Input::Get().typingArea) {
        // The 24 digits are more than a 64-bit number can hold; others bring separators, markup,
        // format signs and characters outside ASCII.
        constexpr std::string_view kTyped[] = {"铃铛",        "a|b;c", " ", "123456789012345678901234",
                                               "<color=red>", "{0}%s'"};
        const std::string_view text = kTyped[Roll(std::size(kTyped))];
        Note(fmt::format("type {}", text));
        driver_.Type(text);
    }
}

void MonkeyPlayer::TapSomeStop() {
    const auto& stops = LevelMgr::Instance().sceneCtl->attachCtls;
    // Roll divides by the count, so there must be at least one stop; Act comes here only while a
    // fight is running.
    const AttachControl& stop = *stops[static_cast<std::size_t>(Roll(stops.size()))];
    Note("tap the stop " + stop.name);
    driver_.TapAt(Camera::Main()->WorldToScreen(stop.tapRect.Center()));
}

void MonkeyPlayer::Restart() {
    const bool politely = Roll(2) == 0;
    const int away = Roll(4) == 0 ? Roll(20 * 86400) : 0;
    Note(fmt::format("{}, clock +{}, restart", politely ? "close" : "kill", away));
    politely ? driver_.Close() : driver_.Kill();
    // The clock moves while the game is not running, so the next launch meets it as time spent
    // away.
    driver_.SkipClock(away);
    driver_.EnsurePlaying();
}

void MonkeyPlayer::FindTheWayOut() {
    Note("find the way out");
    ReturnToHub(driver_);
    // The first levels start by themselves, one after another.
    while (FightLogic::Instance().InFighScene() && !Application::Get().quitting) {
        LevelBot(driver_).Play();
        ReturnToHub(driver_);
    }
}

void MonkeyPlayer::CheckBalances() const {
    for (const ItemConf& item : ItemConfMgr::Instance().GetAllModel()) {
        if (const int held = ItemComponent::Instance().AmountHeld(item.id); held < 0) {
            throw PlaytestFailure(fmt::format("the player has {} of item {}", held, item.id));
        }
    }
}

void MonkeyPlayer::Note(std::string deed) {
    deeds_.push_back(fmt::format("{:8.2f} {}", driver_.PlayedSeconds(), deed));
    if (deeds_.size() > kDeedsRemembered) {
        deeds_.pop_front();
    }
}

Vec2 MonkeyPlayer::SomePoint() {
    // Braces evaluate from left to right, so x is rolled before y and a seed gives the same point
    // with every compiler.
    return kScreenSize * Vec2{static_cast<float>(Roll(1000)), static_cast<float>(Roll(1000))} / 1000;
}

}  // namespace bellhop
