/*
 * Turns script text into calls on the game driver. RunFile opens a file for Run, which passes it
 * line by line to RunStep, and RunStep looks up the first word and hands the rest to the step.
 * Failures travel as exceptions; Run adds the place to them, and the first one ends the script.
 */
#include "playtest/script/Script.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Strings.h"

namespace bellhop {

// The words are views, so the caller's text must outlive this object. text_ must stay declared
// before words_, which is split from it.
StepArgs::StepArgs(std::string_view text) : text_(Trim(text)), words_(SplitWords(text_)) {}

std::string_view StepArgs::Word(std::size_t index) const {
    if (index >= words_.size()) {
        throw PlaytestFailure("the step needs more words");
    }
    return words_[index];
}

double StepArgs::Number(std::size_t index) const {
    const std::optional<double> number = ParseNumber<double>(Word(index));
    if (!number) {
        throw PlaytestFailure(fmt::format("\"{}\" is not a number", Word(index)));
    }
    return *number;
}

Vec2 StepArgs::Point(std::size_t index) const {
    return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))};
}

// Takes the word's offset from its address within text_, so the original spacing between later
// words is kept.
std::string_view StepArgs::Rest(std::size_t index) const {
    return index < words_.size() ? text_.substr(static_cast<std::size_t>(words_[index].data() - text_.data())) : "";
}

void Script::RunFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) {
        throw PlaytestFailure(fmt::format("{} cannot be read", file.string()));
    }
    Run(lines, file.filename().string());
}

void Script::Run(std::istream& lines, std::string_view name) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunStep(line);
        } catch (const std::exception& error) {
            // An included file's failure is wrapped again by the outer Run, as in "main.play:3:
            // include shop: shop.play:7: ...".
            throw PlaytestFailure(fmt::format("{}:{}: {}: {}", name, number, Trim(line), error.what()));
        }
    }
}

void Script::RunStep(std::string_view line) {
    const StepArgs words(line);
    if (words.Count() == 0 || words.Word(0).starts_with('#')) {
        return;
    }
    const ScriptStep* step = FindStep(words.Word(0));
    if (!step) {
        throw PlaytestFailure("there is no such step");
    }
    if (step->needsGame && !driver.Running()) {
        driver.EnsurePlaying();
    }
    // Indexes start over after the name: in "see door 10", the step finds "door" at 0 and 10 at 1.
    step->run(*this, StepArgs(words.Rest(1)));
    driver.RequireCleanLog();
    if (onStep) {
        onStep();
    }
}

}  // namespace bellhop
