/*
 * Makes a sync of SQLite's write-ahead log fail on demand and checks how the database and the
 * preferences recover. A wrapper around the default file system is registered as the new default,
 * so code that opens a database without naming a file system goes through it. Its files pass their
 * calls on to the real ones, except for one log sync after FailNext. The wrapper must be made
 * before any database is opened and outlive them all, so the tests declare it first.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <cerrno>
#include <string>
#include <utility>

#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "playtest/driver/ScratchFolder.h"

namespace bellhop {
namespace {

/// A disk whose next sync of a log fails, as after an input or output error: SQLite's own files, with each sync of a
/// log asked of this first.
class LogSyncFails {
public:
    LogSyncFails() {
        real_ = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the real system's other functions, such as deleting files and
        // telling the time; only the name, the file size and xOpen differ.
        vfs_ = *real_;
        vfs_.zName = "log-sync-fails";
        // SQLite allocates this many bytes for each file it opens, so there must be room for the
        // wrapper and the real file behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // The real system becomes the default again, so later tests in the same process are not
    // affected.
    ~LogSyncFails() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    LogSyncFails(const LogSyncFails&) = delete;
    LogSyncFails& operator=(const LogSyncFails&) = delete;

    /// Fails the next sync of a log.
    static void FailNext() { failNext_ = true; }

private:
    /// SQLite's file, followed by the real one.
    struct File {
        // Must stay the first member: SQLite hands back a pointer to it, which Of casts to the
        // whole File.
        sqlite3_file base;
        sqlite3_file* real;
        bool isLog;
    };

    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* self = Of(file);
        // The real file lives right behind the wrapper, in the extra space asked for through
        // szOsFile.
        self->real = reinterpret_cast<sqlite3_file*>(self + 1);
        self->isLog = (flags & SQLITE_OPEN_WAL) != 0;
        const int opened = real_->xOpen(real_, name, self->real, flags, outFlags);
        // SQLite closes a file whose method table is set even if opening failed. With no real
        // methods there is nothing to close, so the wrapper's table is left null too.
        if (self->real->pMethods == nullptr) {
            self->base.pMethods = nullptr;
            return opened;
        }
        // The copy brings the version number along, which tells SQLite which methods exist. Each
        // method that takes a file must then be replaced, since the real one would otherwise be
        // given the wrapper instead of its own file. One table serves all files, because every
        // forwarder finds the real methods through the file it is given.
        methods_ = *self->real->pMethods;
        methods_.xClose = [](sqlite3_file* f) { return Of(f)->real->pMethods->xClose(Of(f)->real); };
        methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Of(f)->real->pMethods->xRead(Of(f)->real, data, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return Of(f)->real->pMethods->xWrite(Of(f)->real, data, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Of(f)->real->pMethods->xTruncate(Of(f)->real, size);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) {
            // The order of the tests matters: a sync of another file stops at isLog and leaves the
            // failure armed for the log. The exchange disarms it, so the sync after that goes
            // through.
            if (Of(f)->isLog && std::exchange(failNext_, false)) {
                errno = EIO;
                return SQLITE_IOERR_FSYNC;
            }
            return Of(f)->real->pMethods->xSync(Of(f)->real, flags);
        };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Of(f)->real->pMethods->xFileSize(Of(f)->real, size);
        };
        methods_.xLock = [](sqlite3_file* f, int lock) { return Of(f)->real->pMethods->xLock(Of(f)->real, lock); };
        methods_.xUnlock = [](sqlite3_file* f, int lock) { return Of(f)->real->pMethods->xUnlock(Of(f)->real, lock); };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Of(f)->real->pMethods->xCheckReservedLock(Of(f)->real, out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Of(f)->real->pMethods->xFileControl(Of(f)->real, op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return Of(f)->real->pMethods->xSectorSize(Of(f)->real); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Of(f)->real->pMethods->xDeviceCharacteristics(Of(f)->real);
        };
        // The log's index lives in shared memory, so write-ahead logging needs these four
        // forwarded as well.
        methods_.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            return Of(f)->real->pMethods->xShmMap(Of(f)->real, region, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Of(f)->real->pMethods->xShmLock(Of(f)->real, offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* f) { Of(f)->real->pMethods->xShmBarrier(Of(f)->real); };
        methods_.xShmUnmap = [](sqlite3_file* f, int remove) {
            return Of(f)->real->pMethods->xShmUnmap(Of(f)->real, remove);
        };
        methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Of(f)->real->pMethods->xFetch(Of(f)->real, offset, amount, out);
        };
        methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return Of(f)->real->pMethods->xUnfetch(Of(f)->real, offset, page);
        };
        self->base.pMethods = &methods_;
        return opened;
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline sqlite3_io_methods methods_{};
    // Static because the forwarders are plain function pointers and cannot capture an object.
    static inline bool failNext_ = false;
};

TEST(DatabaseSync, AFailedSyncOfTheLogIsReportedAsOneThatLostWhatItCovered) {
    const LogSyncFails disk;
    const ScratchFolder profile;
    Database database(profile.Path() / "save.db");
    database.Run("CREATE TABLE t (v)");
    // Passing false commits without waiting for the disk, which leaves a log write for the Sync
    // below to cover.
    database.Transaction([&] { database.Run("INSERT INTO t VALUES (1)"); }, false);

    LogSyncFails::FailNext();
    try {
        database.Sync();
        ADD_FAILURE() << "the sync succeeded";
    } catch (const StorageError& error) {
        EXPECT_TRUE(error.SyncLost()) << error.what();
    }
    LogSyncFails::FailNext();
    try {
        // Without the false, the transaction syncs the log itself, so the armed failure strikes
        // inside the commit.
        database.Transaction([&] { database.Run("INSERT INTO t VALUES (2)"); });
        ADD_FAILURE() << "the durable commit succeeded";
    } catch (const StorageError& error) {
        EXPECT_TRUE(error.SyncLost()) << error.what();
    }
    // A failure that is not of a sync says nothing of one.
    try {
        database.Run("INSERT INTO nowhere VALUES (1)");
    } catch (const StorageError& error) {
        EXPECT_FALSE(error.SyncLost()) << error.what();
    }
}

// After a failed sync the system may have dropped what was written, so a second sync that succeeds
// proves nothing about it. The save has to be written whole again before listeners hear that it is
// durable.
TEST(DatabaseSync, AfterTheDisksOwnSyncFailsTheSaveIsWrittenWholeBeforeASyncIsToldOf) {
    const LogSyncFails disk;
    const ScratchFolder profile;
    int told = 0;
    Preferences preferences(profile.Path());
    Preferences::OnDurable().Add({kUnowned, [&] { ++told; }});
    Preferences::SetInt("gold", 7);
    ASSERT_TRUE(Preferences::CommitFrame());
    // A second connection adds a key that the running preferences do not hold. It serves as a
    // marker: a whole write removes it, while a mere repeat of the sync would leave it there.
    Database(profile.Path() / "preferences.db").Run("INSERT INTO preferences VALUES ('only in the file', 1)");

    LogSyncFails::FailNext();
    EXPECT_FALSE(Preferences::Commit());
    EXPECT_EQ(told, 0);
    // The retry has no new value to save, yet must write everything and sync it before the one
    // notice goes out.
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_EQ(told, 1);
    Database save(profile.Path() / "preferences.db");
    EXPECT_EQ(save.Run("SELECT count(*) FROM preferences").at(0).Int(0), 1)
        << "the key that only the file had is gone with the whole write";
}

}  // namespace
}  // namespace bellhop
