/*
 * Holds the steps a script can use and the table that names them. RunStep gets an entry through
 * FindStep, brings the game up first if the entry asks for it, then calls its function with the
 * words after the name. Steps act through the script's driver and throw PlaytestFailure when what
 * they find is wrong. Some also call each other or feed lines back into the same Script.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/backoffice/BackOffice.h"
#include "engine/scene/Scene.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/LevelBot.h"
#include "playtest/bot/LevelSeries.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/driver/Widgets.h"
#include "playtest/script/Script.h"

namespace bellhop {
namespace {

using StepWords = const StepArgs&;

// Its table entry has needsGame off; otherwise a stopped game would be launched only to be killed
// here.
void Restart(Script& script, StepWords) {
    script.driver.Kill();
    script.driver.EnsurePlaying();
}

// Runs the file on the same Script, so the driver, shotFolder and callbacks carry over. onStep
// fires for the steps inside and once more for the include itself.
void Include(Script& script, StepWords args) {
    script.RunFile(script.driver.Options().engine.content / "playtest" / fmt::format("{}.play", args.Word(0)));
}

void PressKey(Script& script, StepWords args) {
    const std::map<std::string_view, Key> keys{{"back", Key::Escape}, {"enter", Key::Enter}, {"erase", Key::Backspace}};
    if (!keys.contains(args.Word(0))) {
        throw PlaytestFailure("the keys are back, enter and erase");
    }
    // The count is optional and loses its fraction: "key erase 3" presses three times, 2.7 means
    // two, and zero or less presses nothing.
    for (int left = static_cast<int>(args.NumberOr(1, 1)); left > 0; --left) {
        script.driver.Press(keys.at(args.Word(0)));
    }
}

// Any word other than "on" takes the focus away; a missing word throws.
void ChangeFocus(Script& script, StepWords args) {
    script.driver.Send({args.Word(0) == "on" ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost});
}

void ScriptHost(Script& script, StepWords args) {
    const std::optional<HostOutcome> outcome = ParseHostOutcome(args.Word(1));
    if (!outcome) {
        throw PlaytestFailure("the outcomes are ok, cancel, fail, silent, lost, twice, repeat, garbage, error and ask");
    }
    script.driver.ScriptHost(args.Word(0), *outcome, args.NumberOr(2, 0));
}

void FailDisk(Script& script, StepWords args) {
    if (args.Word(0) != "fail" && args.Word(0) != "ok") {
        throw PlaytestFailure("the disk can fail or be ok");
    }
    const bool fail = args.Word(0) == "fail";
    if (fail) {
        // RunStep checks the log right after this step, so the expected error has to be on the
        // list before the disk starts failing.
        script.driver.allowedErrors.emplace_back("the game cannot be saved");
    }
    script.driver.FailDisk(fail);
}

// Only the exact text "guest" picks the guest; anything else, or no word at all, logs in with the
// account.
void LogIn(Script& script, StepWords args) {
    script.driver.EnsurePlaying(args.Rest(0) == "guest" ? LoginAs::Guest : LoginAs::Account);
}

// Compares with the rest of the line, so the value may contain spaces. With no value given, the
// saved text must be empty.
void ExpectSaved(Script& script, StepWords args) {
    if (const std::string saved = script.driver.Saved(args.Word(0)); saved != args.Rest(1)) {
        throw PlaytestFailure(fmt::format("it is \"{}\"", saved));
    }
}

void See(Script& script, StepWords args) {
    script.driver.Until([&] { return !FindNodes(args.Word(0)).empty(); }, "it",
                        args.NumberOr(1, GameDriver::kPatience));
}

// Clears the way to a node by dismissing whatever can be dismissed until the node shows up. The
// half-second wait comes before each tap, so a node that is already there costs no tap. After 120
// taps without success it stops tapping and leaves the verdict to See, whose patience is the
// optional second word; that number does not limit the tapping.
void Reach(Script& script, StepWords args) {
    const auto there = [&] { return !FindNodes(args.Word(0)).empty(); };
    constexpr int kMostTaps = 120;
    for (int taps = 0; taps < kMostTaps && !script.driver.WaitFor(there, 0.5); ++taps) {
        DismissSomething(script.driver);
    }
    See(script, args);
}

void Gone(Script& script, StepWords args) {
    script.driver.Until([&] { return FindNodes(args.Word(0)).empty(); }, "it", args.NumberOr(1, GameDriver::kPatience));
}

void ExpectText(Script& script, StepWords args) {
    constexpr double kRollSeconds = 5;
    // Text that is still changing gets up to five seconds to match. A node that is not there gives
    // no text, which differs even from an empty expectation.
    if (!script.driver.WaitFor([&] { return TextAt(args.Word(0)) == args.Rest(1); }, kRollSeconds)) {
        throw PlaytestFailure(fmt::format("it reads \"{}\"", TextAt(args.Word(0)).value_or("(not there)")));
    }
}

void PrintTree(Script&, StepWords args) {
    // Without a word it prints the trees of all the root's children; with one, those of the nodes
    // found for it.
    for (Node* root : args.Count() > 0 ? FindNodes(args.Word(0)) : Scene::Get().Root().Children()) {
        fmt::print("{}", DescribeTree(*root));
    }
    fmt::print("{}\n", DescribeScreen());
}

// An absolute name replaces shotFolder when the paths are joined. Whatever follows the name's last
// dot gives way to .png, so "door.2" is written as "door.png". The log is checked before onShot,
// which therefore does not run after an error; the tutorial callback also comes through here, in
// the middle of a step.
void TakeShot(Script& script, std::string_view name) {
    script.driver.Shot((script.shotFolder / name).replace_extension(".png"));
    script.driver.RequireCleanLog();
    if (script.onShot) {
        script.onShot();
    }
}

void LeaveTutorialOn(Script& script, StepWords args) {
    script.driver.playsTutorial = true;
    if (args.Rest(0) == "shots") {
        // The driver keeps this callback after the step has ended and it refers to the script, so
        // the script must still exist whenever the callback runs. Leaving out "shots" does not
        // remove a callback set earlier.
        script.driver.onTutorialStep = [&script](const std::string& id) { TakeShot(script, "guide-" + id); };
    }
}

// With a number the bot plays for that long and this step does not judge the outcome; without one,
// a lost level fails the script.
void PlayLevel(Script& script, StepWords args) {
    LevelBot bot(script.driver);
    if (args.Count() > 0) {
        bot.PlayFor(args.Number(0));
    } else if (!bot.Play()) {
        throw PlaytestFailure("the level was lost");
    }
}

// With no words it starts the main level, and must bring the game up itself because the table does
// not ask RunStep to. Otherwise "start-level 12 3" makes a series from 3 and starts it with 12;
// the second number defaults to 0.
void StartLevel(Script& script, StepWords args) {
    if (args.Count() == 0) {
        script.driver.EnsurePlaying();
        StartMainLevel(script.driver);
        return;
    }
    LevelSeries series(static_cast<int>(args.NumberOr(1, 0)));
    series.Start(script.driver, static_cast<int>(args.Number(0)));
}

// Uses a bare launch, so the table must not have RunStep take the game into play first.
void OpenOffice(Script& script, StepWords args) {
    script.driver.LaunchBare();
    OpenBackOffice(args.Word(0), script.driver.Options().engine.profile);
}

// The flag after the name is needsGame. It is off for steps that prepare a launch, start the game
// themselves or can do without one. The lambdas capture nothing, which lets them become plain
// function pointers. Order is free, but names must be unique, as the first match wins.
constexpr ScriptStep kSteps[] = {
    {"allow-error", false, [](Script& s, StepWords a) { s.driver.allowedErrors.emplace_back(a.Rest(0)); }},
    {"back-office", false, OpenOffice},
    {"clock", false, [](Script& s, StepWords a) { s.driver.SkipClock(a.Number(0)); }},
    {"close", false, [](Script& s, StepWords) { s.driver.Close(); }},
    {"disk", false, FailDisk},
    {"drag", true, [](Script& s, StepWords a) { s.driver.Drag(a.Point(0), a.Point(2), a.NumberOr(4, 0.3)); }},
    {"expect", false, ExpectSaved},
    {"focus", true, ChangeFocus},
    {"get", false, [](Script& s, StepWords a) { fmt::print("{} = {}\n", a.Word(0), s.driver.Saved(a.Word(0))); }},
    {"gone", true, Gone},
    {"host", false, ScriptHost},
    {"backend-late", false, [](Script& s, StepWords a) { s.driver.SlowBackend(a.Number(0)); }},
    {"hub", true, [](Script& s, StepWords) { ReturnToHub(s.driver); }},
    {"include", false, Include},
    {"key", true, PressKey},
    {"kill", false, [](Script& s, StepWords) { s.driver.Kill(); }},
    {"launch", false, [](Script& s, StepWords) { s.driver.Launch(); }},
    {"lesson", true, [](Script& s, StepWords a) { PlayThroughLesson(s.driver, a.Word(0)); }},
    {"login", false, LogIn},
    {"play-level", true, PlayLevel},
    {"reach", true, Reach},
    {"restart", false, Restart},
    {"see", true, See},
    {"set", false, [](Script& s, StepWords a) { s.driver.SetSaved(a.Word(0), a.Rest(1)); }},
    {"settings", false,
     [](Script& s, StepWords a) {
         s.driver.Options().settings = s.driver.Options().engine.content / "playtest" / "settings" / a.Word(0);
     }},
    {"shot", true, [](Script& s, StepWords a) { TakeShot(s, a.Word(0)); }},
    {"start-level", false, StartLevel},
    {"tap", true, [](Script& s, StepWords a) { s.driver.Tap(a.Word(0), a.NumberOr(1, GameDriver::kPatience)); }},
    {"tap-at", true, [](Script& s, StepWords a) { s.driver.TapAt(a.Point(0)); }},
    {"text", true, ExpectText},
    {"tree", true, PrintTree},
    {"tutorial", false, LeaveTutorialOn},
    {"type", true, [](Script& s, StepWords a) { s.driver.Type(a.Rest(0)); }},
    {"until", true,
     [](Script& s, StepWords a) { s.driver.UntilWindow(a.Word(0), a.NumberOr(1, GameDriver::kPatience)); }},
    {"wait", true, [](Script& s, StepWords a) { s.driver.Wait(a.Number(0)); }},
};

}  // namespace

// Matches the name exactly, including case. The pointer leads into the static table, so it stays
// valid and must not be freed.
const ScriptStep* FindStep(std::string_view name) {
    const auto* step = std::ranges::find(kSteps, name, &ScriptStep::name);
    return step == std::end(kSteps) ? nullptr : step;
}

}  // namespace bellhop
