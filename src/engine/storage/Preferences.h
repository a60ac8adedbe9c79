#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/storage/Database.h"
#include "engine/storage/ProfileLock.h"

namespace bellhop {

/// The player's saved integers and texts, by key. Reads and writes work on memory; Commit puts all writes since the
/// last one on disk together, so a crash leaves all of a frame or none of it.
class Preferences : public Service<Preferences> {
public:
    /// What the disk does with a commit.
    enum class DiskAnswer {
        Takes,
        /// The commit fails and writes nothing, as on a full or failing disk.
        Refuses,
        /// The commit writes, but what it was to put on the disk cannot be: its sync fails, as after an input or
        /// output error, and the system may drop what it covered.
        LosesSync,
    };

    /// Asked before each commit that has something to write, with whether it waits for the disk. Tests use it to fail
    /// the commit of their choice.
    using DiskGate = std::function<DiskAnswer(bool durable)>;

    /// With an empty path nothing outlives the object. Throws StorageError when the profile cannot be opened or
    /// another game has it.
    explicit Preferences(const std::filesystem::path& profile = {}, DiskGate gate = {});
    ~Preferences();

    /// "bellhop" in the user's data folder.
    static std::filesystem::path DefaultProfile();

    /// A key that holds the other kind of value reads as missing.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    /// The stored keys that begin with `prefix`, in order.
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Runs before anybody outside the game is told anything, and waits until the writes are on the disk. A failure is
    /// logged and answers false; the writes then wait for the next commit.
    static bool Commit();

    /// Runs at the end of each frame. What it writes survives a kill, but it does not wait for the disk, which can take
    /// longer than a frame; a power cut may lose the last moments, and never a commit made with Commit.
    static bool CommitFrame();

    /// Whether the game cannot save at present: from a commit that could not write until one that could.
    static bool Failing();

    /// Makes the frames' commits wait for the disk as Commit does, until a commit that waits has succeeded: for writes
    /// whose report is due as soon as they are on the disk, whichever commit puts them there.
    static void WantDurable() { Get().wantDurable_ = true; }

    /// Raised right after each commit that waits for the disk has succeeded, Commit's or a frame's, when all that was
    /// written is on the disk. Not raised as the preferences close.
    static Signal<>& OnDurable() { return Get().onDurable_; }

    /// Where the save that could not be read at the start is kept; empty when it was sound. The save went on anew.
    static const std::filesystem::path& KeptDamagedAs() { return Get().database_.KeptDamagedAs(); }

    /// A text that names this profile for good, DeleteAll notwithstanding.
    static std::string DeviceId();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Database::Value value);
    bool Flush(bool durable);
    bool FlushAndTell(bool durable);
    void Write(bool durable);
    void WriteChanges();
    void WriteAll();
    void Store(const std::string& key);

    ProfileLock lock_;
    Database database_;
    DiskGate gate_;
    std::map<std::string, Database::Value, std::less<>> values_;
    std::set<std::string> changed_;
    std::string deviceId_;
    bool deviceIdIsNew_ = false;
    bool failing_ = false;
    /// Why the latest commit failed, while the game is failing.
    StorageError::Cause failure_ = StorageError::Cause::Other;
    /// Whether the save was found read-only or replaced, or a sync failed, so that the next commit opens it again and
    /// writes it whole: nothing that a failed sync covered counts as on the disk, even after a later sync succeeds.
    bool reopen_ = false;
    /// Whether a commit that did not wait for the disk has written since the last one that did.
    bool unsynced_ = false;
    /// Whether the frames' commits wait for the disk, until a commit that waits succeeds.
    bool wantDurable_ = false;
    Signal<> onDurable_;
};

}  // namespace bellhop
