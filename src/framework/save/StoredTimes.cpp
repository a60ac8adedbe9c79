/*
 * Pulls stored times that lie further ahead than their kind allows back to the latest moment they
 * could have. BringBack walks the table, asks Preferences for the stored keys of each entry and
 * hands those that belong to it to BringBackKey, which takes the bound from Latest and writes only
 * when the time exceeds it. The clock is read once per pass, so all keys are measured against the
 * same moment.
 */
#include "framework/save/StoredTimes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/save/CloudSource.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerPrefsKey.h"
#include "framework/time/TimeUtils.h"

namespace bellhop::StoredTimes {
namespace {

namespace Key = PlayerPrefsKey;
using enum Mark;

// Find returns pointers into this table and BringBack compares them by address, so a catalogue key
// must appear only once. Events and far ends leave the period at its default, which Latest does
// not read for them.
constexpr std::array kTimes{
    Entry{&Key::UpGradeItemTime, Next, TimePeriod::Delivery},
    Entry{&Key::WinStreakEndTime, Next, TimePeriod::Day},
    Entry{&Key::SIGNTIME, Event},
    Entry{&Key::ReceivedFreeGifTime, Next, TimePeriod::FreeGiftChain},
    Entry{&Key::LASTLOGINTIME, Event},
    Entry{&Key::LASTRECHARGETIME, Event},
    Entry{&Key::FirstLoginTime, Event},
    Entry{&Key::HOTELPROFITTIME, Next, TimePeriod::HotelProfit},
    Entry{&Key::ENERGYUPDATETIME, Next, TimePeriod::EnergyRecovery},
    Entry{&Key::UNLIMITEDENERGYENDTIME, FarEnd},
    Entry{&Key::WATCHADREFRESHTime, Next, TimePeriod::Day},
    Entry{&Key::LEVELITEMUSETIME, FarEnd},
    Entry{&Key::TodayComplate, Event},
    Entry{&Key::GiftBagEndTime, FarEnd},
    Entry{&Key::TodayLookAdGetDoubleTime, Event},
    Entry{&Key::BackGroundTime, Event},
    Entry{&Key::SavingPotEndTime, Next, TimePeriod::SavingPotOpen},
    Entry{&Key::SavingPotNextTime, Next, TimePeriod::SavingPotCycle},
    Entry{&Key::TodayTaskNextTime, Next, TimePeriod::Day},
    Entry{&Key::BattlePassEndTime, Next, TimePeriod::BattlePassSeason},
    Entry{&Key::LastOfflineTime, Event},
    Entry{&Key::LeagueEndTime, Next, TimePeriod::Day},
    Entry{&Key::LeagueLastRobotUpdate, Event},
    Entry{&Key::LeagueLastGiftRobotUpdate, Event},
    Entry{&Key::SpurLevelTicketTime, Event},
};

/// The latest moment that a time of that entry and id can truly be, now being `now`; nothing where none bounds it.
std::optional<DateTime> Latest(const Entry& entry, std::string_view id, DateTime now, const CloudSource& tables) {
    switch (entry.mark) {
        case Event:
            return now;
        case Next: {
            // The id lets the length depend on the object. With a period of 3600 seconds and now
            // at 10:00, the bound is 11:00; when the tables give no length, there is no bound and
            // the time stays as it is.
            const std::optional<double> seconds = tables.Seconds(entry.period, id);
            return seconds ? std::optional(now.AddSeconds(*seconds)) : std::nullopt;
        }
        case FarEnd:
            return std::nullopt;
    }
    return std::nullopt;
}

void BringBackKey(const Entry& entry, const std::string& key, DateTime now, const CloudSource& tables) {
    const std::optional<DateTime> time = TimeUtils::TryParse(DataUtils::GetStringData(key));
    const std::size_t separator = key.find('_');
    // "upgradeitemtime_12" gives the id "12", and a key without "_" gives an empty one.
    const std::string_view id =
        separator == std::string::npos ? std::string_view() : std::string_view(key).substr(separator + 1);
    // A text that does not parse gets no bound, so the test below returns before it dereferences
    // `time`. A time equal to its bound is left alone too.
    const std::optional<DateTime> latest = time ? Latest(entry, id, now, tables) : std::nullopt;
    if (!latest || *time <= *latest) {
        return;
    }
    Log::Warning(fmt::format("The stored time {} of {} cannot have come yet, so it is brought back to {}",
                             time->ToString(), key, latest->ToString()));
    DataUtils::SaveData(entry.key->saveServer, key, TimeUtils::DateTimeToString(*latest));
}

}  // namespace

std::span<const Entry> Catalogue() {
    return kTimes;
}

// Per-id keys match through their catalogued part: "levelitemusetime_3" is looked up as
// "levelitemusetime". The comparison is on the whole text, not on a prefix.
const Entry* Find(std::string_view storedKey) {
    const std::string_view catalogued = PlayerPrefsKey::GetDefKey(storedKey);
    const auto* found = std::ranges::find(kTimes, catalogued, [](const Entry& entry) { return entry.key->key; });
    return found == kTimes.end() ? nullptr : found;
}

void BringBack(const CloudSource& tables) {
    const DateTime now = TimeUtils::GetCurrentTime();
    for (const Entry& entry : kTimes) {
        for (const std::string& key : Preferences::KeysStartingWith(entry.key->key)) {
            // A prefix search can also return keys of other entries or of no time at all:
            // "receivedfreegifttime" is the start of "receivedfreegifttimes", which holds a count.
            // Find yields null for that one, so the count is never read or overwritten as a time.
            if (Find(key) == &entry) {
                BringBackKey(entry, key, now, tables);
            }
        }
    }
}

}  // namespace bellhop::StoredTimes
