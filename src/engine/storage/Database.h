#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/StorageError.h"

struct sqlite3;

namespace bellhop {

/// An SQLite database whose commits survive a crash or a power cut. Every failure throws StorageError.
class Database {
public:
    /// Null, a whole number or a text.
    using Value = std::variant<std::monostate, std::int64_t, std::string>;

    /// A row of a query's result.
    struct Row {
        std::vector<Value> values;

        /// 0 or empty when the column holds another kind of value.
        std::int64_t Int(std::size_t column) const;
        std::string Text(std::size_t column) const;
    };

    /// SQL that was written in the source. Nothing else converts to it, so values can only be bound.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// Opens or creates the file; an empty path gives a database in memory. A damaged file is reported, moved to
    /// "<name>.damaged-<n>" and replaced by an empty one. A file that may not be written is refused, as it could keep
    /// nothing.
    explicit Database(const std::filesystem::path& file = {});
    /// Removes the log and shared memory files that the game held beside a file that another has replaced.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens the file at its path again, with the checks of the first opening, once a commit has found it read-only or
    /// replaced by another. A damaged file is reported and left where it is. Until this succeeds the database may not
    /// be used; it changes nothing when the file is refused as one that may not be written. The log of a replaced file
    /// goes as soon as a commit sees the replacement, whatever the reopening says.
    void Reopen();

    /// Where the damaged file that this one replaced is kept; empty when the file could be read.
    const std::filesystem::path& KeptDamagedAs() const { return keptDamagedAs_; }

    /// Runs one statement, with a value for each "?", and answers its rows.
    std::vector<Row> Run(Sql sql, std::initializer_list<Value> parameters = {});

    /// The rows that the last INSERT, UPDATE or DELETE touched.
    int Changes() const;

    /// Keeps all that `work` writes or, when it throws, none of it. A durable transaction is on the disk when this
    /// returns, with all before it; any other survives the process being killed, but a power cut may lose it. A file
    /// that another has replaced at its path takes no transaction, which would be lost with it: the database then lets
    /// the file go, with its log, until it is reopened.
    void Transaction(const std::function<void()>& work, bool durable = true);

    /// Puts every transaction so far on the disk, as a durable one would. Like every commit, it waits for no program
    /// that reads the file. Where this or a durable transaction cannot sync, the error says that the sync was lost.
    void Sync();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void Open();
    void SetAside(const StorageError& damage);
    void Check(int result) const;
    void NoteHeldFiles();
    void RefuseMoved();
    void LetGoIfMoved();
    bool Moved() const;
    void LetGo() noexcept;
    void RemoveForeignLog();
    void RemoveLeftLog();
    void ForgetHeldFiles();

    /// A log or shared memory file that the connection holds, as the system names it.
    struct HeldFile {
        std::string name;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };

    /// Whether the file at that name is still the one that the game held.
    static bool Own(const HeldFile& held);

    std::filesystem::path file_;
    std::filesystem::path keptDamagedAs_;
    std::unique_ptr<sqlite3, Close> connection_;
    bool durable_ = false;
    std::vector<HeldFile> held_;
};

}  // namespace bellhop
