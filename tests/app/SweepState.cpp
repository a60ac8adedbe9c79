#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>

#include "app/wiring/StandIns.h"
#include "engine/core/Strings.h"
#include "engine/storage/Database.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "tests/app/Sweep.h"

namespace bellhop {
namespace {

/// Saved values that differ between two sound runs of a flow, the one killed and restarted and the other not, in
/// every flow that has them.
const Excuse kUnequalKeys[] = {
    {.key = "paidorder",
     .reason = "the record of the orders that the host answered, which a re-issue delivers without, and which names "
               "another order where the player buys again",
     .sweeps = kAnyKill | Sweep::FailedUntilKilled,
     .onlyWherePaidAnew = true},
    {"DataSaveTimeKey", "the moment of the last change, which the restart itself makes"},
    {"lastlogintime", "the moment of the last login, which the restart is"},
    {"lastofflinetime", "the moment of the last login, which the restart is, or of the last loss of the focus"},
    {"giftbagopenindex", "the offers take turns at every login"},
    {"GiftBagEndTime", "an offer's time counts while the game is played, and the restart is played too"},
    {"cureixtcomplate_UpgradeWin", "the upgrades open by themselves once the hub is reached, and not after a restart",
     kAnyKill | Sweep::FailedUntilKilled, "UpgradeWin"},
    {"lgrbolt", "the simulated players of the league come online at each login", kAnyKill | Sweep::FailedUntilKilled},
    {.key = "TodayComplate",
     .reason = "the time at which a window last opened by itself, as it does at a login",
     .onlyItsTime = true},
    {"leaguetotalscore", "the contest's common score, which the simulated players raise as time passes"},
    {"leaguelastgiftrobotupdate", "the last whole step of that score, which a killed run, played for longer, can pass"},
};

/// What a missing key reads as, where that is not nothing.
constexpr std::pair<std::string_view, std::string_view> kDefaults[] = {
    {"commonitem_10", "5"},  // spur tickets
    {"spurlevel", "11501"},
    {"giftbagnewopenids", ""},
};

/// How a key that a state lacks is shown.
constexpr std::string_view kMissing = "(none)";

/// The key as the catalogue knows it: the part before a per-id suffix.
std::string_view CataloguedKey(std::string_view key) {
    return key.substr(0, key.find('_'));
}

/// How a key differs between the two runs.
struct Difference {
    std::string_view key;
    /// Both runs hold the key, each as a time.
    bool bothTimes = false;
};

bool Holds(const Excuse& excuse, const Difference& difference, const Moment& moment) {
    return (excuse.key == difference.key || excuse.key == CataloguedKey(difference.key)) &&
           Covers(excuse.sweeps, moment.sweep) && (excuse.until.empty() || !moment.shown.contains(excuse.until)) &&
           (!excuse.onlyWherePaidAnew || moment.paidAnew) && (!excuse.onlyItsTime || difference.bothTimes);
}

bool IsExcused(const Difference& difference, const SweptFlow& flow, const Moment& moment) {
    const auto holds = [&](const Excuse& excuse) { return Holds(excuse, difference, moment); };
    return std::ranges::any_of(kUnequalKeys, holds) || std::ranges::any_of(flow.mayDiffer, holds);
}

/// The value that the state holds under the key, or what a missing key reads as.
std::string ValueOf(const SaveState& state, const std::string& key) {
    if (const auto found = state.find(key); found != state.end()) {
        return found->second;
    }
    const auto fallback = std::ranges::find(kDefaults, key, &std::pair<std::string_view, std::string_view>::first);
    return fallback == std::end(kDefaults) ? std::string(kMissing) : std::string(fallback->second);
}

/// What the record writes for a key whose stored value is `stored`, where its rules write another than the stored one.
std::string AsTheRecordWritesIt(std::string_view key, const std::string& stored) {
    if (key == DataUtils::dataSaveTimeKey && stored == kMissing) {
        return "";  // the record always bears the stamp, empty where the device was never stamped
    }
    const std::string_view catalogued = CataloguedKey(key);
    if (catalogued == "upgradeitemlevel" && stored == "0") {
        return "1";  // an installation's level is at least 1
    }
    if ((catalogued == "GuideItem" || catalogued == "giftcode") && !stored.empty()) {
        return "1";  // a mark, whatever the save holds
    }
    return stored;
}

bool SameOrNear(const std::string& a, const std::string& b, double slack) {
    if (a == b) {
        return true;
    }
    const std::optional<DateTime> aTime = TimeUtils::TryParse(a);
    const std::optional<DateTime> bTime = TimeUtils::TryParse(b);
    return aTime && bTime && std::abs(*aTime - *bTime) <= slack;
}

}  // namespace

std::string RecordDifferences(std::string_view record, const SaveState& save, double slack) {
    std::string text;
    for (const std::string_view item : Split(record, '|')) {
        const std::vector<std::string_view> parts = Split(item, ';');
        if (parts.size() < 2) {
            continue;
        }
        const std::string key(parts[0]);
        const std::string want = AsTheRecordWritesIt(key, ValueOf(save, key));
        if (!SameOrNear(want, std::string(parts[1]), slack)) {
            text += fmt::format("\n  {}: {} in the record, {} on the disk", key, parts[1], want);
        }
    }
    return text;
}

SaveState ReadSave(const std::filesystem::path& profile) {
    SaveState state;
    Database database(profile / "preferences.db");
    for (const Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
        const auto* number = std::get_if<std::int64_t>(&row.values[1]);
        state[row.Text(0)] = number ? std::to_string(*number) : row.Text(1);
    }
    return state;
}

StoredRecords ReadBackend(const std::filesystem::path& profile) {
    const std::filesystem::path file = profile / StandIns::kBackendFile;
    if (!std::filesystem::exists(file)) {
        return {};
    }
    StoredRecords records;
    Database backend(file);
    for (const Database::Row& row : backend.Run("SELECT open_id, key, value FROM records")) {
        records[{row.Text(0), row.Text(1)}] = row.Text(2);
    }
    return records;
}

std::string Differences(const SaveState& reference, const SaveState& state, double slack, const SweptFlow& flow,
                        const Moment& moment) {
    std::set<std::string> keys;
    for (const SaveState* each : {&reference, &state}) {
        for (const auto& [key, value] : *each) {
            keys.insert(key);
        }
    }
    std::string text;
    for (const std::string& key : keys) {
        const std::string want = ValueOf(reference, key);
        const std::string got = ValueOf(state, key);
        if (want == got) {
            continue;
        }
        const std::optional<DateTime> wantTime = TimeUtils::TryParse(want);
        const std::optional<DateTime> gotTime = TimeUtils::TryParse(got);
        if (IsExcused({.key = key, .bothTimes = wantTime && gotTime}, flow, moment) ||
            (wantTime && gotTime && std::abs(*gotTime - *wantTime) <= slack)) {
            continue;
        }
        text += fmt::format("\n  {}: {} without a kill, {} here", key, want, got);
    }
    return text;
}

}  // namespace bellhop
