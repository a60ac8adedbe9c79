#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/driver/GameDriver.h"

namespace bellhop {

/// The words of a step after its name. Asking for one that is missing or malformed throws PlaytestFailure.
class StepArgs {
public:
    explicit StepArgs(std::string_view text);

    std::size_t Count() const { return words_.size(); }
    std::string_view Word(std::size_t index) const;
    double Number(std::size_t index) const;
    double NumberOr(std::size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
    Vec2 Point(std::size_t index) const;
    /// From that word to the end of the line; empty when there is no such word.
    std::string_view Rest(std::size_t index) const;

private:
    std::string_view text_;
    std::vector<std::string_view> words_;
};

/// Plays a script, one step a line. docs/playtest.md lists the steps.
class Script {
public:
    explicit Script(GameDriver& gameDriver) : driver(gameDriver) {}

    /// The first step that fails throws PlaytestFailure, with its file and line.
    void Run(std::istream& lines, std::string_view name);
    void RunFile(const std::filesystem::path& file);
    void RunStep(std::string_view line);

    GameDriver& driver;
    /// Where pictures with relative names go.
    std::filesystem::path shotFolder;
    std::function<void()> onStep;
    std::function<void()> onShot;
};

/// One kind of step.
struct ScriptStep {
    std::string_view name;
    /// A game that is not running is first launched and taken through the boot screen.
    bool needsGame = true;
    void (*run)(Script&, const StepArgs&) = nullptr;
};

/// Null for an unknown name.
const ScriptStep* FindStep(std::string_view name);

}  // namespace bellhop
