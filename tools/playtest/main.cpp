/*
 * Reads the command line and starts one kind of playtest. Each subcommand's callback runs inside
 * app.parse and refers to local variables that the options fill, so these must outlive the parse.
 * The runs record their results in one Tally, and its Finish gives the exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "playtest/commands/Commands.h"
#include "playtest/driver/HomeZone.h"

// The try around the whole body catches what escapes the inner one, such as a failure while the
// options are set up.
int main(int argc, char** argv) try {
    using namespace bellhop;

    UseHomeZone();

    // Progress should show at once, also in a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    GameOptions options;
    Tally tally;
    CLI::App app("Plays Bellhop without a player, by touches");
    // Exactly one subcommand is required. Fallthrough lets shared options follow it, as in "levels
    // --seed 7"; subcommands inherit the setting when they are added, so it has to be set first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", options.engine.seed, "The seed of everything left to chance");
    app.add_option("--profile", options.engine.profile, "The folder of the save, instead of a temporary one");
    app.add_option("--data", options.data, "Tables that replace the shipped ones")->check(CLI::ExistingDirectory);
    app.add_option("--settings", options.settings, "Start settings that replace the shipped ones")
        ->check(CLI::ExistingFile);

    // The callback runs after the options have been read, so it sees a seed or profile written on
    // either side of the subcommand.
    app.add_subcommand("data", "Load all content and follow its references")->callback([&] {
        CheckData(options, tally);
    });

    std::string file;
    ScreenOptions screen;
    CLI::App* script = app.add_subcommand("script", "Play a script");
    script->add_option("FILE", file, "The script, or - for standard input")->required();
    script->add_flag("--window", screen.onDesktop, "Play in a real window, with the desktop's mouse");
    script->add_option("--width", screen.width, "The width of the window and the pictures")->check(CLI::PositiveNumber);
    script->add_option("--height", screen.height, "Their height")->check(CLI::PositiveNumber);
    script->callback([&] { RunScript(options, screen, file, tally); });

    std::filesystem::path folder;
    std::string only;
    CLI::App* shots = app.add_subcommand("shots", "Take a picture of every window and hotel");
    shots->add_option("DIR", folder, "Where the pictures go")->required();
    shots->add_option("--only", only, "Run only the scripts whose names contain this");
    shots->callback([&] { TakeShots(options, folder, only, tally); });

    LevelsOptions wanted;
    CLI::App* levels = app.add_subcommand("levels", "Let the bot play every level");
    levels->add_option("--hotel", wanted.hotel, "Only this hotel");
    levels->add_option("--last", wanted.last, "Stop after the level with this id");
    // A pace outside 0.35 to 10 ends as a parse error, before any game is launched.
    levels->add_option("--pace", wanted.tapSeconds, "Seconds between taps")->check(CLI::Range(0.35, 10.0));
    levels->add_flag("--no-upgrades", wanted.withoutUpgrades, "Buy nothing");
    levels->callback([&] { PlayLevels(options, wanted, tally); });

    CLI::App* campaign = app.add_subcommand("campaign", "Let the bot play from a new save to the last level");
    // Shares `wanted` with the levels command, which is harmless because only one subcommand can
    // run. Just the pace is passed on.
    campaign->add_option("--pace", wanted.tapSeconds, "Seconds between taps")->check(CLI::Range(0.35, 10.0));
    campaign->callback([&] { PlayCampaign(options, wanted.tapSeconds, tally); });

    BenchOptions measured;
    CLI::App* bench = app.add_subcommand("bench", "Measure the busiest level");
    bench->add_option("--level", measured.level, "Another level");
    bench->add_option("--replays", measured.replays, "Also measure how memory grows over this many replays");
    bench->add_flag("--openings", measured.windows, "Also measure the longest frame while any window opens");
    bench->add_flag("--window", measured.onDesktop, "Draw into a real window");
    bench->callback([&] { RunBench(options, measured, tally); });

    // Stays at 10 unless the option is given; zero and negative values are refused.
    double minutes = 10;
    CLI::App* monkey = app.add_subcommand("monkey", "Touch the game at random");
    monkey->add_option("--minutes", minutes, "Game time in all")->check(CLI::PositiveNumber);
    monkey->callback([&] { RunMonkey(options, minutes, tally); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        // A run that throws is entered as a failure, so Finish still reports what was recorded
        // before it.
        tally.Fail("playtest", error.what());
    }
    return tally.Finish();
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
