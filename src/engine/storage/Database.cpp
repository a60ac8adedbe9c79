#include "engine/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace bellhop {
namespace {

constexpr int kBusyTimeoutMs = 1000;

int BindValue(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

Database::Value ColumnValue(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return std::int64_t{sqlite3_column_int64(statement, column)};
    }
    if (const unsigned char* text = sqlite3_column_text(statement, column)) {
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    return {};
}

/// Why SQLite failed. Where it could not open, read or write a file, the system's error says why: a full disk often
/// shows only as an input or output error, such as of the shared memory file.
StorageError::Cause CauseOfFailure(int result, sqlite3* connection) {
    switch (result & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return StorageError::Cause::Damaged;
        case SQLITE_FULL:
            return StorageError::Cause::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return StorageError::Cause::Unwritable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StorageError::Cause::InUse;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            return StorageError::CauseOf(sqlite3_system_errno(connection));
        default:
            return StorageError::Cause::Other;
    }
}

/// Refuses a file, or the log or shared memory beside it, that may not be written. SQLite would open it for reading
/// only, without a word, and create the others beside it just as unwritable, so that giving the file its permission
/// back would not be enough.
void RefuseUnwritable(const std::filesystem::path& file) {
    std::vector<std::string> refused;
    int reason = 0;
    for (const char* part : {"", "-wal", "-shm"}) {
        const std::string name = file.string() + part;
        if (faccessat(AT_FDCWD, name.c_str(), R_OK | W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
            reason = errno;
            refused.push_back(file.filename().string() + part);
        }
    }
    if (!refused.empty()) {
        throw StorageError(fmt::format("{}: {} may not be written: {}", file.parent_path().string(),
                                       fmt::join(refused, ", "), std::strerror(reason)),
                           StorageError::CauseOf(reason));
    }
}

/// Beside the save, what the game's log and shared memory files are and the file that they were made for, so that a
/// launch can tell a log that the game left beside a file that has since been replaced.
constexpr const char* kHeldRecord = "-held";
constexpr const char* kLogParts[] = {"-wal", "-shm"};

/// What the system knows a file as, whatever its name; nothing when there is no such file.
std::optional<std::pair<std::uint64_t, std::uint64_t>> IdentityOf(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair<std::uint64_t, std::uint64_t>{status.st_dev, status.st_ino};
}

}  // namespace

std::int64_t Database::Row::Int(std::size_t column) const {
    const auto* number = std::get_if<std::int64_t>(&values.at(column));
    return number ? *number : 0;
}

std::string Database::Row::Text(std::size_t column) const {
    const auto* text = std::get_if<std::string>(&values.at(column));
    return text ? *text : std::string();
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file) : file_(file) {
    try {
        Open();
    } catch (const StorageError& error) {
        if (!error.Damaged()) {
            throw;
        }
        SetAside(error);
        Open();
    }
}

Database::~Database() {
    LetGo();
}

void Database::Reopen() {
    LetGoIfMoved();
    RefuseUnwritable(file_);
    LetGo();
    Open();
}

void Database::Open() {
    held_.clear();
    if (!file_.empty()) {
        RefuseUnwritable(file_);
        RemoveForeignLog();
    }
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file_.empty() ? ":memory:" : file_.c_str(), &connection);
    connection_.reset(connection);
    Check(opened);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);

    // Until the file has proved sound, closing it must not fold the write-ahead log into it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const std::string verdict = Run("PRAGMA integrity_check(1)").at(0).Text(0); verdict != "ok") {
        throw StorageError(fmt::format("{}: {}", file_.string(), verdict), StorageError::Cause::Damaged);
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    durable_ = true;
    NoteHeldFiles();
}

void Database::NoteHeldFiles() {
    std::vector<HeldFile> held;
    for (const char* part : kLogParts) {
        if (const std::string name = file_.string() + part; const auto identity = IdentityOf(name)) {
            held.push_back({name, identity->first, identity->second});
        }
    }
    const auto identity = IdentityOf(file_.string());
    // SQLite makes the two at the first read or write in write-ahead mode, and holds them until it closes.
    if (held.size() != 2 || !identity) {
        return;
    }
    held_ = std::move(held);
    std::string record = fmt::format("{} {}", identity->first, identity->second);
    for (const HeldFile& each : held_) {
        record += fmt::format(" {} {}", each.device, each.inode);
    }
    const std::string recordName = file_.string() + kHeldRecord;
    if (std::ifstream old(recordName); std::string(std::istreambuf_iterator<char>(old), {}) == record) {
        return;
    }
    // A record that cannot be written only leaves the next launch unable to tell a log left beside a replaced file.
    std::ofstream(recordName, std::ios::trunc) << record;
}

bool Database::Own(const HeldFile& held) {
    return IdentityOf(held.name) == std::pair<std::uint64_t, std::uint64_t>{held.device, held.inode};
}

void Database::RemoveForeignLog() {
    const std::string recordName = file_.string() + kHeldRecord;
    std::ifstream record(recordName);
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    if (!(record >> device >> inode)) {
        return;
    }
    std::vector<HeldFile> held;
    for (const char* part : kLogParts) {
        HeldFile& each = held.emplace_back(HeldFile{file_.string() + part});
        record >> each.device >> each.inode;
    }
    if (!record || IdentityOf(file_.string()) == std::pair{device, inode}) {
        return;
    }
    // The game was killed beside a file that has since been replaced, or removed: SQLite would read that file's log
    // into the one that took its place. A log that another program has made since is left as it is.
    if (std::ranges::any_of(held, Own)) {
        Log::Warning(fmt::format("{}: the log of the file that it replaced is removed", file_.string()));
    }
    held_ = std::move(held);
    RemoveLeftLog();
}

void Database::LetGoIfMoved() {
    if (!connection_ || file_.empty()) {
        return;
    }
    if (held_.empty()) {
        NoteHeldFiles();
    }
    // The log of the file that left goes at once, as any program that opens the file in its place would read it.
    if (Moved()) {
        LetGo();
    }
}

void Database::RefuseMoved() {
    LetGoIfMoved();
    if (!connection_) {
        throw StorageError(fmt::format("{}: another file has taken its place", file_.string()),
                           StorageError::Cause::Unwritable);
    }
}

bool Database::Moved() const {
    int moved = 0;
    Check(sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved));
    return moved != 0;
}

void Database::LetGo() noexcept {
    if (!connection_) {
        return;
    }
    bool moved = false;
    try {
        moved = !file_.empty() && Moved();
    } catch (const StorageError& error) {
        Log::Error(error.what());
    }
    // A file that has left takes no checkpoint as it closes, so SQLite leaves its log where it was.
    connection_.reset();
    if (moved) {
        RemoveLeftLog();
    } else if (!std::ranges::any_of(held_, Own)) {
        // SQLite removed its log as it closed.
        ForgetHeldFiles();
    }
}

void Database::RemoveLeftLog() {
    // SQLite leaves the log of a file that has moved where it was, and would read it into the file that took its place.
    for (const HeldFile& held : held_) {
        if (Own(held)) {
            std::error_code ignored;
            std::filesystem::remove(held.name, ignored);
        }
    }
    ForgetHeldFiles();
}

void Database::ForgetHeldFiles() {
    if (!held_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(file_.string() + kHeldRecord, ignored);
    }
    held_.clear();
}

void Database::SetAside(const StorageError& damage) {
    connection_.reset();
    std::string kept;
    for (int n = 1; kept.empty() || std::filesystem::exists(kept); ++n) {
        kept = fmt::format("{}.damaged-{}", file_.string(), n);
    }
    for (const char* part : {"-wal", "-shm", ""}) {
        std::error_code error;
        std::filesystem::rename(file_.string() + part, kept + part, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError(fmt::format("{}; it cannot be set aside: {}", damage.what(), error.message()),
                               StorageError::CauseOf(error.value()));
        }
    }
    Log::Error(fmt::format("{}; the damaged file is kept as {}", damage.what(), kept));
    keptDamagedAs_ = kept;
}

std::vector<Database::Row> Database::Run(Sql sql, std::initializer_list<Value> parameters) {
    // A file that has left is let go until it is reopened.
    if (!connection_) {
        RefuseMoved();
    }
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 0;
    for (const Value& parameter : parameters) {
        Check(BindValue(statement, ++position, parameter));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.values.push_back(ColumnValue(statement, column));
        }
    }
    Check(result);
    return rows;
}

int Database::Changes() const {
    return connection_ ? sqlite3_changes(connection_.get()) : 0;
}

void Database::Transaction(const std::function<void()>& work, bool durable) {
    RefuseMoved();
    // In write-ahead mode, only FULL waits for the disk at every commit; NORMAL leaves that to the checkpoints.
    if (durable != std::exchange(durable_, durable)) {
        if (durable) {
            Run("PRAGMA synchronous = FULL");
        } else {
            Run("PRAGMA synchronous = NORMAL");
        }
    }
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so the result says nothing new.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Sync() {
    // What the commits that did not wait for the disk wrote is in the write-ahead log, so waiting for that file is all
    // that makes it durable. A checkpoint would wait for it as well, but also for every program that reads the file.
    RefuseMoved();
    sqlite3_file* log = nullptr;
    Check(sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&log)));
    if (log == nullptr || log->pMethods == nullptr) {
        // Without a write-ahead log, every commit has waited for the disk.
        return;
    }
    if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
        const int reason = errno;
        throw StorageError::LostSync(
            fmt::format("{}: its log cannot be put on the disk: {}", file_.string(), std::strerror(reason)), reason);
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) {
        return;
    }
    const std::string message = fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get()));
    if (const int extended = sqlite3_extended_errcode(connection_.get());
        extended == SQLITE_IOERR_FSYNC || extended == SQLITE_IOERR_DIR_FSYNC) {
        throw StorageError::LostSync(message, sqlite3_system_errno(connection_.get()));
    }
    throw StorageError(message, CauseOfFailure(result, connection_.get()));
}

}  // namespace bellhop
