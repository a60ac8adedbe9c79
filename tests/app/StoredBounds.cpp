#include "tests/app/StoredBounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Strings.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeUtils.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

// The bounds that the game promises for what it stores, stated here apart from the code that keeps them, so that a
// catalogue or a check loosened by mistake does not loosen the sweeps with it.

/// Far longer than any key that the game writes itself.
constexpr std::size_t kLongestKey = 256;
/// The longest name or id, and the longest list that a model writes.
constexpr std::size_t kShortTextBytes = 256;
constexpr std::size_t kLongTextBytes = 16 * 1024;
/// The largest count: what an int holds, where every gain saturates.
constexpr std::int64_t kLargestCount = INT_MAX;

/// The years in which a stored time can lie: none before the game was made, and none in a far future.
constexpr int kFirstYear = 2020;
constexpr int kLastYear = 2100;
/// How far a moment that has come may lie ahead of the clock that the run had when its save was read: a frame's
/// rounding, and the seconds between a write and that read.
constexpr double kClockSlack = 60;
/// A level's number within its hotel from which the spur road's levels count.
constexpr int kFirstSpurNumber = 500;
/// The days of the sign-in cycle, and the steps of the daily tasks' week ladder.
constexpr int kSignDays = 7;
constexpr int kLadderSteps = 7;
/// The highest battle-pass level: a claim list holds an entry, a digit and a "-", for each level from 0, and must stay
/// a long text.
constexpr int kHighestPassLevel = static_cast<int>((kLongTextBytes + 1) / 2) - 1;
/// The rewards of a return that a key may name.
const std::set<std::string, std::less<>> kComeBackRewards = {"1", "2"};

/// What a stored value may be.
enum class Bound {
    Count,
    Flag,
    /// The text "1".
    Mark,
    /// A moment that has come: not ahead of the clock that the run truly had.
    Event,
    /// A moment that may lie ahead, such as a reset or the end of a season.
    Deadline,
    ShortText,
    LongText,
    /// 1 up to the highest level of the installation that the key names.
    InstallationLevel,
    /// 0, a main level of the hotel that the key names, or the one past its last.
    MainProgress,
    /// 0, a spur level, or the one past a hotel's last.
    SpurProgress,
    HotelOrNone,
    SpurLevelOrNone,
    WinStreakRow,
    BattlePassRow,
    LeagueRow,
    /// 0 up to the highest battle-pass level.
    PassLevel,
    /// 1 up to the league's top tier.
    LeagueTier,
    /// 0 up to the longest streak that a row of the win streak asks for.
    WinStreakStep,
    /// 0 up to the days of the sign-in cycle.
    SignDay,
    /// 0 up to the week ladder's last step.
    LadderStep,
};

/// What follows the "_" of a per-id key.
enum class Id { None, Hotel, Installation, Task, Item, GiftCode, Head, ComeBack };

struct KeyBound {
    Bound bound;
    Id id = Id::None;
};

/// Every key of the cloud record, by its text, with what it may hold.
const std::map<std::string, KeyBound, std::less<>>& SyncedBounds() {
    static const std::map<std::string, KeyBound, std::less<>> bounds = {
        {"wxuuid", {Bound::ShortText}},
        {"abtest", {Bound::ShortText}},
        {"gdtclickid", {Bound::ShortText}},
        {"ttclickid", {Bound::ShortText}},
        {"rolename", {Bound::ShortText}},
        {"gold", {Bound::Count}},
        {"diamonds", {Bound::Count}},
        {"commonitem", {Bound::Count, Id::Item}},
        {"upgradeitemlevel", {Bound::InstallationLevel, Id::Installation}},
        {"upgradeitemtime", {Bound::Deadline, Id::Installation}},
        {"upgradeitemhalved", {Bound::Flag, Id::Installation}},
        {"chapterprogress", {Bound::MainProgress, Id::Hotel}},
        {"hotelunlockowed", {Bound::HotelOrNone}},
        {"winstreakendtime", {Bound::Deadline}},
        {"winstreakendconfid", {Bound::WinStreakRow}},
        {"winstreakcount", {Bound::WinStreakStep}},
        {"maxwinstreakcount", {Bound::Count}},
        {"winstreakreceivegift", {Bound::Count}},
        {"signdays", {Bound::SignDay}},
        {"signtime", {Bound::Event}},
        {"signcount", {Bound::Count}},
        {"giftcode", {Bound::Mark, Id::GiftCode}},
        {"guide", {Bound::LongText}},
        {"receivedfreegifttime", {Bound::Event}},
        {"receivedfreegifttimes", {Bound::Count}},
        {"lastlogintime", {Bound::Event}},
        {"lastrechargetime", {Bound::Event}},
        {"firstlogintime", {Bound::Event}},
        {"maintasknum", {Bound::Count, Id::Task}},
        {"maintaskreceved", {Bound::Count, Id::Task}},
        {"hotelprofittime", {Bound::Event, Id::Hotel}},
        {"GuideItem", {Bound::Flag, Id::Item}},
        {"energy", {Bound::Count}},
        {"energyupdatetime", {Bound::Event}},
        {"unlimitedenergyendtime", {Bound::Deadline}},
        {"watchadciclenum", {Bound::Count}},
        {"oneYuanRelive", {Bound::Flag}},
        {"zuanshirelive", {Bound::Flag}},
        {"adupgrade", {Bound::Flag}},
        {"TotalConsumRMB", {Bound::Count}},
        {"savingpotendtime", {Bound::Deadline}},
        {"savingpotnexttime", {Bound::Deadline}},
        {"savingpotnum", {Bound::Count}},
        {"savingpotisbuy", {Bound::Flag}},
        {"todaytasknexttime", {Bound::Deadline}},
        {"todaytaskids", {Bound::LongText}},
        {"todaytaskdayreward", {Bound::LadderStep}},
        {"battlepasslv", {Bound::PassLevel}},
        {"battlepassfreegetlv", {Bound::LongText}},
        {"battlepassgoldgetlv", {Bound::LongText}},
        {"battlepassid", {Bound::BattlePassRow}},
        {"battelpassendtime", {Bound::Deadline}},
        {"battlepassscore", {Bound::Count}},
        {"battlepasshasbuy", {Bound::Flag}},
        {"levelfailnum", {Bound::Count, Id::Hotel}},
        {"comebackstatus", {Bound::Count}},
        {"comebackpasslevelnum", {Bound::Count}},
        {"lastofflinetime", {Bound::Event}},
        {"comebackrecievdstatus", {Bound::Flag, Id::ComeBack}},
        {"leagueendtime", {Bound::Deadline}},
        {"leagueticketsreceved", {Bound::Flag}},
        {"leaguescorerank", {Bound::LongText}},
        {"leaguerank", {Bound::LeagueTier}},
        {"leaguerankgiftreceved", {Bound::Flag}},
        {"leaguecfgid", {Bound::LeagueRow}},
        {"leaguelastrobotupdate", {Bound::Event}},
        {"leaguelastgiftrobotupdate", {Bound::Event}},
        {"leaguetotalscore", {Bound::Count}},
        {"lgrbolt", {Bound::Count}},
        {"leaguepaidscore", {Bound::Count}},
        {"headhold", {Bound::Mark, Id::Head}},
        {"spurlevel", {Bound::SpurProgress}},
        {"spurleveltickettime", {Bound::Deadline}},
        {"spurrewardowed", {Bound::SpurLevelOrNone}},
    };
    return bounds;
}

// The shipped tables, read here as lines of text.

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (const std::string trimmed(Trim(line)); !trimmed.empty()) {
            lines.push_back(trimmed);
        }
    }
    return lines;
}

/// The first cell of every row: its id, which no table quotes.
std::set<std::string, std::less<>> FirstCells(const std::filesystem::path& file) {
    std::set<std::string, std::less<>> ids;
    for (const std::string& line : Lines(file)) {
        ids.insert(line.substr(0, line.find(',')));
    }
    return ids;
}

std::filesystem::path HotelTable(std::string_view hotel, std::string_view table) {
    return ShippedDataFolder() / "hotels" / fmt::format("Chapter{}_{}.csv", hotel, table);
}

/// What the shipped tables hold, as the bounds need it.
struct Tables {
    std::set<std::string, std::less<>> hotels = FirstCells(ShippedDataFolder() / "chapter.csv");
    std::set<std::string, std::less<>> items = FirstCells(ShippedDataFolder() / "item.csv");
    std::set<std::string, std::less<>> tasks = FirstCells(ShippedDataFolder() / "task.csv");
    std::set<std::string, std::less<>> giftCodes = FirstCells(ShippedDataFolder() / "giftCode.csv");
    std::set<std::string, std::less<>> heads = FirstCells(ShippedDataFolder() / "head.csv");
    std::set<std::string, std::less<>> winStreaks = FirstCells(ShippedDataFolder() / "WinStreak.csv");
    std::set<std::string, std::less<>> battlePasses = FirstCells(ShippedDataFolder() / "battlepass.csv");
    std::set<std::string, std::less<>> leagues = FirstCells(ShippedDataFolder() / "gather.csv");
    int topTier = static_cast<int>(Lines(ShippedDataFolder() / "leaguerank.csv").size());
    int longestStreak = LongestStreak();
    /// The highest level of each installation: one more than its upgrades, whose diamonds its third cell lists.
    std::map<std::string, int, std::less<>> installationLevels;
    /// Each hotel's main levels and the one past its last.
    std::map<std::string, std::set<int>, std::less<>> mainPositions;
    /// The spur levels of every hotel and the one past each hotel's last.
    std::set<int> spurPositions;

    Tables() {
        for (const std::string& hotel : hotels) {
            ReadInstallations(hotel);
            ReadLevels(hotel);
        }
    }

    /// The largest last target of the quoted list of streaks that each row of the win streak holds.
    static int LongestStreak() {
        int longest = 0;
        for (const std::string& line : Lines(ShippedDataFolder() / "WinStreak.csv")) {
            const std::size_t close = line.find('"', line.find('"') + 1);
            const std::size_t last = line.rfind(',', close) + 1;
            longest = std::max(longest, ParseNumber<int>(line.substr(last, close - last)).value_or(0));
        }
        return longest;
    }

    void ReadInstallations(const std::string& hotel) {
        for (const std::string& line : Lines(HotelTable(hotel, "installation"))) {
            const std::size_t open = line.find('"');
            const std::size_t close = line.find('"', open + 1);
            const std::string_view upgrades = std::string_view(line).substr(open + 1, close - open - 1);
            installationLevels[line.substr(0, line.find(','))] =
                static_cast<int>(std::ranges::count(upgrades, ',')) + 2;
        }
    }

    void ReadLevels(const std::string& hotel) {
        std::set<int>& main = mainPositions[hotel];
        std::set<int> spur;
        for (const std::string& line : Lines(HotelTable(hotel, "level"))) {
            if (const std::optional<int> level = ParseNumber<int>(line.substr(0, line.find(',')))) {
                (*level % 1000 >= kFirstSpurNumber ? spur : main).insert(*level);
            }
        }
        for (std::set<int>* road : {&main, &spur}) {
            if (!road->empty()) {
                road->insert(*road->rbegin() + 1);
            }
        }
        spurPositions.insert(spur.begin(), spur.end());
    }
};

const Tables& ShippedTables() {
    static const Tables tables;
    return tables;
}

bool IsPlausibleYear(int year) {
    return year >= kFirstYear && year < kLastYear;
}

std::string StampFault(std::string_view value, double unixNow) {
    if (value.empty()) {
        return {};
    }
    const std::optional<std::int64_t> stamp = ParseNumber<std::int64_t>(value);
    if (!stamp) {
        return "a change stamp that is not a number";
    }
    if (*stamp <= 0 || !IsPlausibleYear(DateTime::FromUnix(static_cast<double>(*stamp)).Year())) {
        return "a change stamp in a year that cannot be true";
    }
    return static_cast<double>(*stamp) > unixNow + kClockSlack ? "a change stamp ahead of the run's clock" : "";
}

bool IdKnown(Id kind, std::string_view id) {
    const Tables& tables = ShippedTables();
    switch (kind) {
        case Id::None:
            return id.empty();
        case Id::Hotel:
            return tables.hotels.contains(id);
        case Id::Installation:
            return tables.installationLevels.contains(id);
        case Id::Task:
            return tables.tasks.contains(id);
        case Id::Item:
            return tables.items.contains(id);
        case Id::GiftCode:
            return tables.giftCodes.contains(id);
        case Id::Head:
            return tables.heads.contains(id);
        case Id::ComeBack:
            return kComeBackRewards.contains(id);
    }
    return false;
}

bool IsRowOrNone(const std::set<std::string, std::less<>>& rows, std::int64_t value) {
    return value == 0 || rows.contains(std::to_string(value));
}

/// Whether a number lies within what a key of a level or a table row may hold.
bool TableHolds(Bound bound, std::int64_t value, std::string_view id) {
    const Tables& tables = ShippedTables();
    switch (bound) {
        case Bound::InstallationLevel: {
            const auto highest = tables.installationLevels.find(id);
            return highest != tables.installationLevels.end() && value >= 1 && value <= highest->second;
        }
        case Bound::MainProgress: {
            const auto road = tables.mainPositions.find(id);
            return value == 0 || (road != tables.mainPositions.end() && road->second.contains(static_cast<int>(value)));
        }
        case Bound::SpurProgress:
            return value == 0 || tables.spurPositions.contains(static_cast<int>(value));
        case Bound::HotelOrNone:
            return IsRowOrNone(tables.hotels, value);
        case Bound::SpurLevelOrNone:
            return value == 0 || (tables.spurPositions.contains(static_cast<int>(value)) &&
                                  tables.spurPositions.contains(static_cast<int>(value) + 1));
        case Bound::WinStreakRow:
            return IsRowOrNone(tables.winStreaks, value);
        case Bound::BattlePassRow:
            return IsRowOrNone(tables.battlePasses, value);
        case Bound::LeagueRow:
            return IsRowOrNone(tables.leagues, value);
        case Bound::PassLevel:
            return value <= kHighestPassLevel;
        case Bound::LeagueTier:
            return value >= 1 && value <= tables.topTier;
        case Bound::WinStreakStep:
            return value <= tables.longestStreak;
        case Bound::SignDay:
            return value <= kSignDays;
        case Bound::LadderStep:
            return value < kLadderSteps;
        default:
            return true;
    }
}

std::string NumberFault(Bound bound, std::string_view value, std::string_view id) {
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(value);
    if (!number) {
        return "no number";
    }
    if (*number < 0 || *number > kLargestCount) {
        return "a number outside what an int holds, or below zero";
    }
    if (bound == Bound::Flag && *number > 1) {
        return "a flag that is neither 0 nor 1";
    }
    return TableHolds(bound, *number, id) ? "" : "a level or a row that the shipped tables do not have";
}

std::string TimeFault(Bound bound, std::string_view value, const DateTime& now) {
    if (value.empty()) {
        return {};
    }
    const std::optional<DateTime> time = TimeUtils::TryParse(value);
    if (!time) {
        return "no time";
    }
    if (!IsPlausibleYear(time->Year())) {
        return "a time in a year that cannot be true";
    }
    return bound == Bound::Event && *time > now ? "a moment that had not come by the run's clock" : "";
}

std::string TextFault(std::string_view value, std::size_t longest) {
    return value.size() <= longest ? "" : fmt::format("a text of {} bytes, above {}", value.size(), longest);
}

std::string SyncedFault(const KeyBound& key, std::string_view id, std::string_view value, const DateTime& now) {
    if (!IdKnown(key.id, id)) {
        return "an id that the shipped tables do not have";
    }
    switch (key.bound) {
        case Bound::Mark:
            return value == "1" ? "" : "a mark that is not 1";
        case Bound::Event:
        case Bound::Deadline:
            return TimeFault(key.bound, value, now);
        case Bound::ShortText:
            return TextFault(value, kShortTextBytes);
        case Bound::LongText:
            return TextFault(value, kLongTextBytes);
        default:
            return NumberFault(key.bound, value, id);
    }
}

/// A value that only the device keeps is bounded as every value is, and a count of it is not negative.
std::string LocalFault(std::string_view key, std::string_view value) {
    const DataKey* catalogued = PlayerPrefsKey::GetDataKey(PlayerPrefsKey::GetDefKey(key));
    if (!catalogued || catalogued->localSaveType != SaveType::Int) {
        return {};
    }
    const std::optional<int> number = ParseNumber<int>(value);
    return number && *number >= 0 ? "" : "a count that is not zero or more";
}

}  // namespace

std::string OutOfBounds(std::string_view key, std::string_view value, double unixNow) {
    if (key.size() > kLongestKey) {
        return "a key too long for any the game writes";
    }
    if (value.size() > kLongTextBytes) {
        return "a text too long for any the game writes";
    }
    if (key == DataUtils::dataSaveTimeKey) {
        return StampFault(value, unixNow);
    }
    const std::size_t separator = key.find('_');
    const std::string_view plain = key.substr(0, separator);
    const auto synced = SyncedBounds().find(plain);
    if (synced == SyncedBounds().end()) {
        return LocalFault(key, value);
    }
    const std::string_view id = separator == key.npos ? std::string_view() : key.substr(separator + 1);
    return SyncedFault(synced->second, id, value, DateTime::FromUnix(unixNow + kClockSlack));
}

std::string OutOfBounds(const SaveState& save, double unixNow) {
    std::string text;
    for (const auto& [key, value] : save) {
        if (const std::string fault = OutOfBounds(key, value, unixNow); !fault.empty()) {
            text += fmt::format("\n  {}: {} ({})", key.substr(0, kLongestKey), value.substr(0, kLongestKey), fault);
        }
    }
    return text;
}

std::vector<std::string> SyncedKeysUnbounded() {
    std::vector<std::string> unbounded;
    for (const DataKey& key : PlayerPrefsKey::GetDataKeyDic()) {
        if (key.saveServer && !SyncedBounds().contains(key.key)) {
            unbounded.emplace_back(key.key);
        }
    }
    return unbounded;
}

}  // namespace bellhop
