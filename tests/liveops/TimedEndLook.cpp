#include "tests/liveops/TimedEndLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/storage/Database.h"
#include "framework/time/TimeUtils.h"
#include "liveops/league/RankData.h"
#include "playtest/driver/GameDriver.h"
#include "playtest/driver/Widgets.h"
#include "tests/liveops/TimedEnds.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

/// How far apart two stored times, or two countdowns on the screen, may be: the runs reach each moment some frames
/// apart.
constexpr double kTimeSlack = 60;

/// Saved keys that rightly differ between the running game and the restarted one, in every case, with the reason.
/// A key with a per-id suffix is named by the part before it.
const std::map<std::string, std::string, std::less<>> kUnequalKeys = {
    {"DataSaveTimeKey", "the moment of the last change, which the restart itself makes"},
    {"lastofflinetime", "the moment of the last start of play, which the restart itself makes"},
    {"TodayComplate",
     "the moment at which a window last opened by itself: a login opens the day's windows at once, "
     "a game that runs across the end when the player next comes back to the hub"},
    {"GiftBagEndTime", "an offer's time counts only while the game is played, and the restart was closed a while"},
    {"giftbagopenindex", "the offers take turns at every login"},
    {"leaguetotalscore", "the contest's common score, which the simulated players raise by chance as time passes"},
    {"lgrbolt", "the simulated players of the league come online at every login"},
};

/// The contest's ranking, whose rivals are drawn and step by chance: only the player's own score, and the number of
/// rows, are compared.
constexpr std::string_view kRanking = "leaguescorerank";

std::string PlayersPart(const std::string& ranking) {
    int rows = 0;
    std::string mine;
    std::istringstream entries(ranking);
    for (std::string entry; std::getline(entries, entry, '-'); ++rows) {
        if (entry.starts_with(fmt::format("{}+", RankData::MyName))) {
            mine = entry.substr(0, entry.rfind('+'));
        }
    }
    return fmt::format("{} of {} rows", mine, rows);
}

/// What a missing key reads as, where that is not nothing.
const std::map<std::string, std::string, std::less<>> kDefaults = {
    {"commonitem_10", "5"},  // the spur tickets, full
};

/// Widgets whose countdowns rightly differ, with the reason; what else they show is compared.
const std::map<std::string, std::string, std::less<>> kUnequalCountdowns = {
    {"btnGiftGroup/", "an offer's time counts only while the game is played, and the restart was closed a while"},
    {"GiftBagListWin/", "the same"},
    {"GiftBagWin/", "the same"},
};

std::optional<DateTime> StoredTime(const std::string& value) {
    if (value.size() != std::string_view("yyyyMMddHHmmss").size() || !std::ranges::all_of(value, ::isdigit)) {
        return std::nullopt;
    }
    return TimeUtils::TryParse(value);
}

bool SameValue(const std::string& restarted, const std::string& running) {
    if (restarted == running) {
        return true;
    }
    const auto a = StoredTime(restarted);
    const auto b = StoredTime(running);
    return a && b && std::abs(*a - *b) <= kTimeSlack;
}

/// Countdowns on the screen: "01:02:03" or "02:03".
const std::regex kCountdown(R"((\d+):(\d\d)(?::(\d\d))?)");

/// A line of a screen with its countdowns taken out, and their values in seconds.
struct Countdowns {
    std::string rest;
    std::vector<int> seconds;
};

Countdowns SplitCountdowns(const std::string& line) {
    Countdowns split{.rest = std::regex_replace(line, kCountdown, "~")};
    for (std::sregex_iterator it(line.begin(), line.end(), kCountdown), end; it != end; ++it) {
        const std::smatch& match = *it;
        const int first = std::stoi(match[1]);
        const int second = std::stoi(match[2]);
        split.seconds.push_back(match[3].matched ? (first * 60 + second) * 60 + std::stoi(match[3])
                                                 : first * 60 + second);
    }
    return split;
}

bool SameLine(const std::string& restarted, const std::string& running) {
    if (restarted == running) {
        return true;
    }
    const Countdowns a = SplitCountdowns(restarted);
    const Countdowns b = SplitCountdowns(running);
    if (a.rest != b.rest || a.seconds.size() != b.seconds.size()) {
        return false;
    }
    const bool excused = std::ranges::any_of(
        kUnequalCountdowns, [&](const auto& entry) { return restarted.find(entry.first) != std::string::npos; });
    for (std::size_t i = 0; i < a.seconds.size(); ++i) {
        if (!excused && std::abs(a.seconds[i] - b.seconds[i]) > kTimeSlack) {
            return false;
        }
    }
    return true;
}

/// A described tree as one line a node, each with its whole path, so that a line says where it is; without the lines
/// whose path contains one of `excused`.
std::vector<std::string> PathLines(const std::string& tree, const std::vector<std::string>& excused) {
    std::vector<std::string> lines;
    std::vector<std::string> path;
    std::istringstream in(tree);
    for (std::string line; std::getline(in, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) {
            continue;
        }
        const std::size_t depth = indent / 2;
        const std::string node = line.substr(indent);
        path.resize(std::min(path.size(), depth));
        path.push_back(node.substr(0, node.find(' ')));
        const std::string whole = fmt::format("{}", fmt::join(path, "/"));
        if (std::ranges::none_of(excused, [&](const std::string& part) { return whole.find(part) != whole.npos; })) {
            lines.push_back(whole + node.substr(std::min(node.find(' '), node.size())));
        }
    }
    return lines;
}

}  // namespace

SavedState ReadSaved(GameDriver& driver) {
    SavedState state;
    Database database(driver.Options().engine.profile / "preferences.db");
    for (const Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
        const auto* number = std::get_if<std::int64_t>(&row.values[1]);
        state[row.Text(0)] = number ? std::to_string(*number) : row.Text(1);
    }
    return state;
}

std::string DescribeShown(std::string_view except) {
    std::string text;
    for (WindowBase* window : WindowMgr::Instance().ShownWindows()) {
        if (window->Name() != except && window->IsLoaded()) {
            text += DescribeTree(window->Transform(), /*withPoints=*/false);
        }
    }
    return text;
}

std::string SavedDifferences(const SavedState& restarted, const SavedState& running, const TimedEnd& row,
                             const KeySet& alsoExcused) {
    KeySet keys;
    for (const SavedState* each : {&restarted, &running}) {
        for (const auto& entry : *each) {
            keys.insert(entry.first);
        }
    }
    const auto excused = [&](const std::string& key) {
        const std::string_view catalogued = std::string_view(key).substr(0, key.find('_'));
        return kUnequalKeys.contains(key) || kUnequalKeys.contains(catalogued) || alsoExcused.contains(key) ||
               alsoExcused.contains(catalogued) ||
               std::ranges::any_of(row.mayDiffer, [&](const auto& entry) { return entry.first == key; });
    };
    std::string text;
    for (const std::string& key : keys) {
        const auto want = restarted.find(key);
        const auto got = running.find(key);
        const auto fallback = kDefaults.find(key);
        const std::string none = fallback == kDefaults.end() ? "(none)" : fallback->second;
        std::string a = want == restarted.end() ? none : want->second;
        std::string b = got == running.end() ? none : got->second;
        if (key == kRanking) {
            a = PlayersPart(a);
            b = PlayersPart(b);
        }
        if (!SameValue(a, b) && !excused(key)) {
            text += fmt::format("{}: restarted {}, running {}\n", key, a, b);
        }
    }
    return text;
}

std::string ScreenDifferences(const std::string& restarted, const std::string& running,
                              const std::vector<std::string>& excused) {
    const std::vector<std::string> a = PathLines(restarted, excused);
    const std::vector<std::string> b = PathLines(running, excused);
    std::string text;
    std::size_t i = 0;
    std::size_t j = 0;
    // Lines that both show are matched in order; a line that only one shows is reported as missing or extra.
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && SameLine(a[i], b[j])) {
            ++i;
            ++j;
        } else if (i < a.size() && std::find(b.begin() + static_cast<std::ptrdiff_t>(j), b.end(), a[i]) == b.end()) {
            text += fmt::format("restarted only: {}\n", a[i++]);
        } else if (j < b.size()) {
            text += fmt::format("running only: {}\n", b[j++]);
        } else {
            text += fmt::format("restarted only: {}\n", a[i++]);
        }
    }
    return text;
}

}  // namespace bellhop
