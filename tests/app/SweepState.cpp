#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>

#include "app/wiring/StandIns.h"
#include "engine/storage/Database.h"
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

}  // namespace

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
        const auto expected = reference.find(key);
        const auto found = state.find(key);
        const auto fallback = std::ranges::find(kDefaults, key, &std::pair<std::string_view, std::string_view>::first);
        const std::string none = fallback == std::end(kDefaults) ? "(none)" : std::string(fallback->second);
        const std::string want = expected == reference.end() ? none : expected->second;
        const std::string got = found == state.end() ? none : found->second;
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
