/*
 * Keeps the save in memory and writes it to SQLite in batches. The constructor loads the stored
 * values, and setters and deletions then change `values_` and note the key in `changed_`. Commit,
 * CommitFrame and the destructor all end in Flush, which writes one transaction, or only syncs
 * when nothing is new. A failed Flush keeps the pending marks for the next attempt, and some
 * failures set `reopen_`, which turns that attempt into a reopening and a full rewrite.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace bellhop {
namespace {

void CreateTables(Database& database) {
    // The value column has no type, so that a text of digits stays a text.
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    database.Run("CREATE TABLE IF NOT EXISTS device (id TEXT)");
}

}  // namespace

// Members are built in the order of their declaration, so the lock is held before the database
// opens and is released only after it has closed.
Preferences::Preferences(const std::filesystem::path& profile, DiskGate gate)
    : lock_(profile), database_(profile.empty() ? profile : profile / "preferences.db"), gate_(std::move(gate)) {
    CreateTables(database_);
    for (const Database::Row& row : database_.Run("SELECT key, value FROM preferences")) {
        values_.emplace(row.Text(0), row.values[1]);
    }
    // An aggregate answers one row even for an empty table, so at(0) holds; the null in it reads
    // as an empty id, which DeviceId takes as not made yet.
    deviceId_ = database_.Run("SELECT min(id) FROM device").at(0).Text(0);
}

Preferences::~Preferences() {
    Flush(true);
}

std::filesystem::path Preferences::DefaultProfile() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "bellhop";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/bellhop";
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* number = Get().Find<std::int64_t>(key);
    return number ? static_cast<int>(*number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Get().Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) {
    return Get().values_.contains(key);
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    const auto& values = Get().values_;
    // The map is sorted, so matching keys stand together: with "a", "a.x", "a.y" and "b", the
    // prefix "a." starts at "a.x" and stops at "b". An empty prefix gives every key.
    for (auto at = values.lower_bound(prefix); at != values.end() && at->first.starts_with(prefix); ++at) {
        keys.push_back(at->first);
    }
    return keys;
}

void Preferences::SetInt(std::string_view key, int value) {
    Get().Set(key, std::int64_t{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Get().Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Database::Value value) {
    // A key that is new starts as null, which equals no number or text, so even a first 0 or empty
    // text is marked for writing.
    Database::Value& stored = values_[std::string(key)];
    if (stored != value) {
        stored = std::move(value);
        changed_.emplace(key);
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (Get().values_.erase(std::string(key)) > 0) {
        // The key is now in `changed_` but not in `values_`, which Store reads as a deletion.
        Get().changed_.emplace(key);
    }
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : Get().values_) {
        Get().changed_.insert(key);
    }
    Get().values_.clear();
}

std::string Preferences::DeviceId() {
    Preferences& self = Get();
    if (self.deviceId_.empty()) {
        const int high = Random::Range(0, std::numeric_limits<int>::max());
        const int low = Random::Range(0, std::numeric_limits<int>::max());
        // Padding keeps the length at 16 digits: 255 and 1 give "000000ff00000001".
        self.deviceId_ = fmt::format("{:08x}{:08x}", high, low);
        self.deviceIdIsNew_ = true;
    }
    return self.deviceId_;
}

bool Preferences::Commit() {
    return Get().FlushAndTell(true);
}

bool Preferences::CommitFrame() {
    Preferences& self = Get();
    return self.FlushAndTell(self.wantDurable_);
}

bool Preferences::FlushAndTell(bool durable) {
    if (!Flush(durable)) {
        return false;
    }
    if (durable) {
        // Cleared before the signal, so that a handler calling WantDurable keeps its request for
        // the next frame.
        wantDurable_ = false;
        onDurable_.Emit();
    }
    return true;
}

bool Preferences::Failing() {
    return Get().failing_;
}

// A frame that writes without waiting leaves `unsynced_` true; a Commit straight after it finds
// nothing new, yet goes on to Sync and clears the flag.
bool Preferences::Flush(bool durable) {
    const bool nothingNew = changed_.empty() && !deviceIdIsNew_ && !reopen_;
    // A commit that must be on the disk also waits for what the frames before it wrote without waiting.
    if (nothingNew && (!durable || !unsynced_)) {
        return true;
    }
    try {
        const DiskAnswer answer = gate_ ? gate_(durable) : DiskAnswer::Takes;
        if (answer == DiskAnswer::Refuses) {
            throw StorageError("the disk refused the write");
        }
        const bool syncs = answer == DiskAnswer::Takes;
        if (!nothingNew) {
            // When the sync is to be lost, the transaction still commits, but without waiting; the
            // throw below then reports the loss.
            Write(durable && syncs);
        } else if (syncs) {
            database_.Sync();
        }
        if (!syncs) {
            throw StorageError::LostSync("the disk could not put the write on it", EIO);
        }
    } catch (const StorageError& error) {
        // Every frame tries again, so only the first failure of a run of them is logged, and a damaged file that a
        // reopening finds, which stays where it is.
        const StorageError::Cause before = std::exchange(failure_, error.cause());
        if (!std::exchange(failing_, true) || (error.Damaged() && before != StorageError::Cause::Damaged)) {
            Log::Error(fmt::format("the game cannot be saved: {}", error.what()));
        }
        // Once set, this outlasts later failures of other causes, such as a full disk, until a
        // commit succeeds.
        reopen_ = reopen_ || error.cause() == StorageError::Cause::Unwritable || error.SyncLost();
        return false;
    }
    changed_.clear();
    deviceIdIsNew_ = false;
    failing_ = false;
    reopen_ = false;
    unsynced_ = !durable;
    return true;
}

void Preferences::Write(bool durable) {
    if (!reopen_) {
        database_.Transaction([this] { WriteChanges(); }, durable);
        return;
    }
    // The file may be another now, restored from an older save, or a new one, or the system may have dropped what a
    // failed sync was to cover: it is made to hold what the game holds, neither more nor less.
    database_.Reopen();
    // The file now at the path may be a new one without tables.
    CreateTables(database_);
    database_.Transaction([this] { WriteAll(); }, durable);
}

void Preferences::WriteChanges() {
    for (const std::string& key : changed_) {
        Store(key);
    }
    if (deviceIdIsNew_) {
        database_.Run("INSERT INTO device VALUES (?)", {deviceId_});
    }
}

void Preferences::WriteAll() {
    // Goes first, so that keys which the file holds and memory does not are dropped; the
    // transaction around it brings the old rows back if a later step throws.
    database_.Run("DELETE FROM preferences");
    for (const auto& [key, value] : values_) {
        Store(key);
    }
    database_.Run("DELETE FROM device");
    if (!deviceId_.empty()) {
        database_.Run("INSERT INTO device VALUES (?)", {deviceId_});
    }
}

void Preferences::Store(const std::string& key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        database_.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
    } else {
        // A key set and deleted between two commits was never stored, and then this matches no
        // row.
        database_.Run("DELETE FROM preferences WHERE key = ?", {key});
    }
}

}  // namespace bellhop
