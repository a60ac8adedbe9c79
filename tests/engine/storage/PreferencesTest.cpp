#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/support/ChildProcess.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Preferences, ValuesKeepTheirKindAndBytesAcrossRuns) {
    const ScratchFolder folder;
    const std::filesystem::path profile = folder.Path() / "not/there/yet";
    const std::string hostile("'); DROP TABLE preferences; --\0铃", 34);
    Random random(1);
    std::string device;
    {
        Preferences first(profile);
        device = Preferences::DeviceId();
        Preferences::SetInt("wiped", 1);
        Preferences::Commit();
        Preferences::DeleteAll();
        Preferences::SetInt("gold", -5);
        Preferences::SetString("digits", "007");
        Preferences::SetString("empty", "");
        Preferences::SetString(hostile, hostile);
        Preferences::SetInt("deleted", 1);
        Preferences::Commit();
        Preferences::DeleteKey("deleted");
    }
    Preferences second(profile);
    EXPECT_EQ(Preferences::GetInt("gold"), -5);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetInt("digits", 3), 3);
    EXPECT_EQ(Preferences::GetString("empty", "missing"), "");
    EXPECT_EQ(Preferences::GetString(hostile), hostile);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("wiped"));
    EXPECT_EQ(Preferences::DeviceId(), device);
}

TEST(Preferences, ASecondGameOnTheProfileIsRefused) {
    const ScratchFolder profile;
    Preferences first(profile.Path());
    EXPECT_THAT([&] { Preferences second(profile.Path()); }, testing::ThrowsMessage<StorageError>(HasSubstr("in use")));
    EXPECT_EQ(&Preferences::Get(), &first);
}

TEST(Preferences, ADamagedFileIsReportedAndKeptAsItWas) {
    const ScratchFolder profile;
    { Preferences fresh(profile.Path()); }
    std::string badPage = profile.Read("preferences.db");
    badPage.replace(4096, 64, 64, '\x7F');

    int count = 0;
    for (const std::string& damaged : {badPage, std::string(2000, 'x')}) {
        profile.Write("preferences.db", damaged);
        const std::string kept = "preferences.db.damaged-" + std::to_string(++count);
        const LogCapture log;
        Preferences preferences(profile.Path());
        Preferences::SetInt("gold", 1);
        EXPECT_TRUE(Preferences::Commit());
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(kept)));
        EXPECT_EQ(profile.Read(kept), damaged);
        EXPECT_EQ(Preferences::KeptDamagedAs(), profile.Path() / kept);
    }
    // The file that replaced it is sound, and a later run has nothing to tell.
    const Preferences preferences(profile.Path());
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
    EXPECT_TRUE(Preferences::KeptDamagedAs().empty());
}

/// How an attempt to open the profile went: the gold that it holds, or why it was refused.
std::string Opening(const std::filesystem::path& profile) {
    try {
        const Preferences preferences(profile);
        return "gold " + std::to_string(Preferences::GetInt("gold"));
    } catch (const StorageError& error) {
        const bool unwritable = error.cause() == StorageError::Cause::Unwritable;
        return std::string(unwritable ? "unwritable: " : "refused: ") + error.what();
    }
}

/// Opens the save for a read as the build before did: beside a file that may not be written, SQLite makes its log and
/// shared memory files just as unwritable.
void ReadAsBefore(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_exec(connection, "SELECT count(*) FROM preferences", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}

TEST(Preferences, ASaveThatMayNotBeWrittenIsRefusedAndLeftAsItWas) {
    const ScratchFolder profile;
    const std::filesystem::path save = profile.Path() / "preferences.db";
    const auto setWritable = [&save](bool writable, std::initializer_list<const char*> parts) {
        for (const char* part : parts) {
            std::filesystem::permissions(
                save.string() + part, std::filesystem::perms::owner_write,
                writable ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove);
        }
    };
    const std::optional<std::string> answer = AsPlainUser(profile.Path(), [&] {
        std::string said;
        {
            Preferences preferences(profile.Path());
            Preferences::SetInt("gold", 5);
            Preferences::Commit();
            // Made read-only in play, the files that the game holds open still take its writes.
            setWritable(false, {"", "-wal", "-shm"});
            Preferences::SetInt("gold", 6);
            said += Preferences::Commit() ? "saved in play\n" : "not saved in play\n";
        }
        said += Opening(profile.Path()) + "\n";
        said += std::to_string(std::distance(std::filesystem::directory_iterator(profile.Path()), {})) + " files\n";
        setWritable(true, {""});
        said += Opening(profile.Path()) + "\n";

        // What the build before left of such a start.
        setWritable(false, {""});
        ReadAsBefore(save);
        setWritable(true, {""});
        said += Opening(profile.Path()) + "\n";
        setWritable(true, {"-wal", "-shm"});
        said += Opening(profile.Path()) + "\n";
        return said;
    });
    if (!answer) {
        GTEST_SKIP() << "this system gives no process a user whom a file's permissions bind";
    }
    const std::string refused = "unwritable: " + profile.Path().string() + ": preferences.db";
    EXPECT_THAT(*answer, testing::StrEq("saved in play\n" + refused + " may not be written: Permission denied\n" +
                                        "2 files\ngold 6\n" + refused + "-wal, preferences.db-shm" +
                                        " may not be written: Permission denied\ngold 6\n"));
}

/// Every key and value in the save, read past the game as another program would.
std::string SavedKeys(const std::filesystem::path& profile) {
    Database save(profile / "preferences.db");
    std::string keys;
    for (const Database::Row& row : save.Run("SELECT key, value FROM preferences ORDER BY key")) {
        keys += row.Text(0) + "=" + (row.Text(1).empty() ? std::to_string(row.Int(1)) : row.Text(1)) + " ";
    }
    return keys;
}

/// Whether the save has a log or shared memory file beside it.
std::string LogBeside(const std::filesystem::path& save) {
    const bool any = std::filesystem::exists(save.string() + "-wal") || std::filesystem::exists(save.string() + "-shm");
    return any ? "a log beside, " : "no log beside, ";
}

/// The gold in the save, read past the game by a program that opens it for reading only.
std::string GoldAsAnotherProgramReadsIt(const std::filesystem::path& save) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(save.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    std::string gold = "nothing";
    sqlite3_exec(
        connection, "SELECT value FROM preferences WHERE key = 'gold'",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = std::string("gold ") + values[0];
            return 0;
        },
        &gold, nullptr);
    sqlite3_close(connection);
    return gold;
}

TEST(Preferences, ASaveReplacedInPlayByAReadOnlyCopyIsWrittenWholeOnceItMayBe) {
    for (const bool madeWritable : {true, false}) {
        const ScratchFolder profile;
        const std::filesystem::path save = profile.Path() / "preferences.db";
        const std::optional<std::string> answer = AsPlainUser(profile.Path(), [&] {
            {
                Preferences older(profile.Path());
                Preferences::SetInt("gold", 1);
                Preferences::SetInt("only in the copy", 1);
            }
            std::filesystem::copy_file(save, profile.Path() / "copy.db");
            const std::string copy = profile.Read("copy.db");

            const LogCapture log;
            std::string said;
            {
                Preferences game(profile.Path());
                Preferences::DeleteKey("only in the copy");
                Preferences::SetInt("gold", 5);
                Preferences::Commit();

                // A backup tool restores the older save over the one that the game holds.
                std::filesystem::permissions(profile.Path() / "copy.db", std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::remove);
                std::filesystem::rename(profile.Path() / "copy.db", save);
                Preferences::SetInt("gold", 6);
                Preferences::SetString("won while failing", "yes");
                // NOLINTNEXTLINE(misc-redundant-expression): each retry must fail while the file stays read-only.
                const bool saved = Preferences::Commit() || Preferences::CommitFrame() || Preferences::Commit();
                said += saved || !Preferences::Failing() ? "saved while replaced\n" : "failing\n";
                said += profile.Read("preferences.db") == copy ? "copy as it was\n" : "copy changed\n";
                // The game's log went as soon as it saw the copy, which another program now reads as it is (and
                // beside which it leaves a log and shared memory file that may not be written).
                said += LogBeside(save);
                said += madeWritable ? "\n" : "another program reads " + GoldAsAnotherProgramReadsIt(save) + "\n";

                if (madeWritable) {
                    std::filesystem::permissions(save, std::filesystem::perms::owner_write,
                                                 std::filesystem::perm_options::add);
                    said += Preferences::CommitFrame() && !Preferences::Failing() ? "saved\n" : "still failing\n";
                    said += Preferences::Commit() ? "durable\n" : "not durable\n";
                    said += SavedKeys(profile.Path()) + "\n";
                }
            }
            said += profile.Read("preferences.db") == copy ? "copy as it was\n" : "copy changed\n";
            said += std::to_string(log.Errors().size()) + " logged\n";
            if (!madeWritable) {
                // Made writable after the game has closed, the copy starts as it was.
                for (const char* part : {"", "-wal", "-shm"}) {
                    std::error_code absent;
                    std::filesystem::permissions(save.string() + part, std::filesystem::perms::owner_write,
                                                 std::filesystem::perm_options::add, absent);
                }
                const Preferences relaunched(profile.Path());
                said += fmt::format("relaunched with gold {} and {} key of its own\n", Preferences::GetInt("gold"),
                                    Preferences::GetInt("only in the copy"));
            }
            return said;
        });
        if (!answer) {
            GTEST_SKIP() << "this system gives no process a user whom a file's permissions bind";
        }
        if (madeWritable) {
            EXPECT_EQ(*answer,
                      "failing\ncopy as it was\nno log beside, \nsaved\ndurable\n"
                      "gold=6 won while failing=yes \ncopy changed\n1 logged\n");
            EXPECT_EQ(SavedKeys(profile.Path()), "gold=6 won while failing=yes ");
            const Preferences restarted(profile.Path());
            EXPECT_EQ(Preferences::GetInt("gold"), 6);
            EXPECT_EQ(Preferences::GetString("won while failing"), "yes");
            EXPECT_FALSE(Preferences::HasKey("only in the copy"));
        } else {
            EXPECT_EQ(*answer,
                      "failing\ncopy as it was\nno log beside, another program reads gold 1\ncopy as it was\n1 logged\n"
                      "relaunched with gold 1 and 1 key of its own\n");
        }
    }
}

TEST(Preferences, ADamagedFileThatTakesTheSavesPlaceInPlayIsLeftAsItIs) {
    const ScratchFolder profile;
    const std::string garbage(2000, 'x');
    const LogCapture log;
    {
        Preferences game(profile.Path());
        Preferences::SetInt("gold", 5);
        ASSERT_TRUE(Preferences::Commit());

        profile.Write("garbage", garbage);
        std::filesystem::rename(profile.Path() / "garbage", profile.Path() / "preferences.db");
        Preferences::SetInt("gold", 6);
        EXPECT_FALSE(Preferences::Commit());
        EXPECT_FALSE(Preferences::CommitFrame());
        EXPECT_FALSE(Preferences::CommitFrame());
        EXPECT_TRUE(Preferences::Failing());
        EXPECT_EQ(profile.Read("preferences.db"), garbage);
        EXPECT_FALSE(std::filesystem::exists(profile.Path() / "preferences.db.damaged-1"));

        // Once the file is gone, the game's save begins anew where it was.
        std::filesystem::remove(profile.Path() / "preferences.db");
        EXPECT_TRUE(Preferences::CommitFrame());
        EXPECT_FALSE(Preferences::Failing());
    }
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("another file has taken its place"), HasSubstr("not a database")));
    const Preferences restarted(profile.Path());
    EXPECT_EQ(Preferences::GetInt("gold"), 6);
}

TEST(Preferences, AGameThatClosesBesideAReplacedSaveTakesItsLogAlong) {
    const ScratchFolder profile;
    const std::filesystem::path save = profile.Path() / "preferences.db";
    {
        const Preferences older(profile.Path());
        Preferences::SetInt("gold", 1);
    }
    std::filesystem::copy_file(save, profile.Path() / "copy.db");
    {
        const Preferences game(profile.Path());
        Preferences::SetInt("gold", 5);
        ASSERT_TRUE(Preferences::Commit());
        // Replaced after the game's last commit, the save sees no commit that would find it so.
        std::filesystem::rename(profile.Path() / "copy.db", save);
    }
    EXPECT_EQ(LogBeside(save), "no log beside, ");
    const Preferences relaunched(profile.Path());
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST(Preferences, ALaunchReadsNoLogThatTheGameLeftBesideAFileThatHasSinceBeenReplaced) {
    for (const bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced" : "as the game left it");
        const ScratchFolder profile;
        const std::filesystem::path save = profile.Path() / "preferences.db";
        {
            const Preferences older(profile.Path());
            Preferences::SetInt("gold", 1);
            Preferences::SetInt("only in the copy", 1);
        }
        std::filesystem::copy_file(save, profile.Path() / "copy.db");

        // The game is killed with its last commit in the log beside the save.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const Preferences game(profile.Path());
            Preferences::DeleteKey("only in the copy");
            Preferences::SetInt("gold", 5);
            _exit(Preferences::Commit() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WEXITSTATUS(status), 0);
        ASSERT_TRUE(std::filesystem::exists(save.string() + "-wal"));

        // A backup tool restores the older save while the game is not running, and leaves the log as it is.
        if (replaced) {
            std::filesystem::rename(profile.Path() / "copy.db", save);
        }
        const LogCapture log;
        const Preferences relaunched(profile.Path());
        EXPECT_EQ(Preferences::GetInt("gold"), replaced ? 1 : 5);
        EXPECT_EQ(Preferences::HasKey("only in the copy"), replaced);
        EXPECT_EQ(log.Contains("the log of the file that it replaced is removed"), replaced);
    }
}

TEST(Preferences, ALogThatAnotherProgramMadeBesideTheSaveIsKept) {
    const ScratchFolder profile;
    const std::filesystem::path save = profile.Path() / "preferences.db";
    {
        const Preferences older(profile.Path());
        Preferences::SetInt("gold", 1);
    }
    // Another program writes the save while the game is not running, and is killed with its write in the log.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open(save.c_str(), &connection);
        _exit(
            sqlite3_exec(connection, "UPDATE preferences SET value = 2 WHERE key = 'gold'", nullptr, nullptr, nullptr));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const Preferences relaunched(profile.Path());
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
}

TEST(Preferences, AFailedWriteIsReportedOnceAndMadeUpLater) {
    const ScratchFolder profile;
    const LogCapture log;
    {
        Preferences preferences(profile.Path());
        Preferences::SetInt("gold", 7);

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit fullDisk{1, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        // Two calls on purpose: a retry on a full disk must fail as well. NOLINTNEXTLINE(misc-redundant-expression)
        const bool saved = Preferences::Commit() || Preferences::Commit();
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);

        EXPECT_FALSE(saved);
        EXPECT_TRUE(Preferences::Commit());
    }
    Preferences reopened(profile.Path());
    EXPECT_EQ(Preferences::GetInt("gold"), 7);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("cannot be saved")));
}

/// A disk that notes whether each commit waited for it, and answers as it is set to: `answer` every commit, `next`
/// the next one alone.
struct ListeningDisk {
    std::vector<bool> asked;
    Preferences::DiskAnswer answer = Preferences::DiskAnswer::Takes;
    std::optional<Preferences::DiskAnswer> next;

    Preferences::DiskGate Gate() {
        return [this](bool durable) {
            asked.push_back(durable);
            return std::exchange(next, std::nullopt).value_or(answer);
        };
    }
};

TEST(Preferences, ACommitThatWaitsForTheDiskAlsoWaitsForWhatTheFramesBeforeItWrote) {
    const ScratchFolder profile;
    const LogCapture log;
    ListeningDisk disk;
    Preferences preferences(profile.Path(), disk.Gate());
    Preferences::SetInt("gold", 7);
    ASSERT_TRUE(Preferences::CommitFrame());

    // Nothing is new since the frame, but the frame's write may not be on the disk yet.
    disk.answer = Preferences::DiskAnswer::Refuses;
    EXPECT_FALSE(Preferences::Commit());
    disk.answer = Preferences::DiskAnswer::Takes;
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_TRUE(Preferences::CommitFrame());
    EXPECT_THAT(disk.asked, ElementsAre(false, true, true));
}

TEST(Preferences, AfterASyncThatFailedTheWholeSaveIsWrittenAgainBeforeAnySyncIsToldOf) {
    const ScratchFolder profile;
    const LogCapture log;
    ListeningDisk disk;
    int told = 0;
    Preferences preferences(profile.Path(), disk.Gate());
    Preferences::OnDurable().Add({kUnowned, [&] { ++told; }});
    Preferences::SetInt("gold", 7);
    ASSERT_TRUE(Preferences::CommitFrame());
    // Another program writes a key into the save that the game does not hold.
    Database(profile.Path() / "preferences.db").Run("INSERT INTO preferences VALUES ('only in the file', 1)");

    // The sync that was to put the frame on the disk fails, and the system may have dropped the frame.
    disk.next = Preferences::DiskAnswer::LosesSync;
    EXPECT_FALSE(Preferences::Commit());
    EXPECT_TRUE(Preferences::Failing());
    // The next commit writes all that the game holds, and only one that waits for the disk after it tells.
    EXPECT_TRUE(Preferences::CommitFrame());
    EXPECT_FALSE(Preferences::Failing());
    EXPECT_EQ(SavedKeys(profile.Path()), "gold=7 ");
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_EQ(told, 1);
    EXPECT_THAT(disk.asked, ElementsAre(false, true, false, true));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("the disk could not put the write on it")));
}

TEST(Preferences, AProgramThatReadsTheSaveHoldsNoCommitBack) {
    const ScratchFolder profile;
    const LogCapture log;
    ListeningDisk disk;
    Preferences preferences(profile.Path(), disk.Gate());
    Preferences::SetInt("gold", 7);
    ASSERT_TRUE(Preferences::Commit());

    // A backup tool or a database browser, in the midst of a read that began before the frames below.
    Database reader(profile.Path() / "preferences.db");
    reader.Run("BEGIN");
    const auto gold = [&reader] { return reader.Run("SELECT value FROM preferences WHERE key = 'gold'").at(0).Int(0); };
    ASSERT_EQ(gold(), 7);

    Preferences::SetInt("gold", 8);
    EXPECT_TRUE(Preferences::CommitFrame());
    // Nothing is new, but the frame's write must be made durable.
    EXPECT_TRUE(Preferences::Commit());
    Preferences::SetInt("gold", 9);
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_FALSE(Preferences::Failing());
    EXPECT_THAT(disk.asked, ElementsAre(true, false, true, true));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // The reader was held all along, and sees the commits once it reads anew.
    EXPECT_EQ(gold(), 7);
    reader.Run("COMMIT");
    EXPECT_EQ(gold(), 9);
}

TEST(Preferences, FramesWaitForTheDiskWhileAskedToAndEachCommitThatWaitsIsToldOf) {
    const ScratchFolder profile;
    const LogCapture log;
    ListeningDisk disk;
    int told = 0;
    {
        Preferences preferences(profile.Path(), disk.Gate());
        Preferences::OnDurable().Add({kUnowned, [&] { ++told; }});
        Preferences::SetInt("gold", 1);
        EXPECT_TRUE(Preferences::CommitFrame());
        EXPECT_EQ(told, 0);

        // Asked once, the frames wait for the disk until one of them could write.
        Preferences::WantDurable();
        Preferences::SetInt("gold", 2);
        disk.answer = Preferences::DiskAnswer::Refuses;
        EXPECT_FALSE(Preferences::CommitFrame());
        disk.answer = Preferences::DiskAnswer::Takes;
        EXPECT_TRUE(Preferences::CommitFrame());
        EXPECT_EQ(told, 1);
        Preferences::SetInt("gold", 3);
        EXPECT_TRUE(Preferences::CommitFrame());
        EXPECT_TRUE(Preferences::Commit());
        EXPECT_EQ(told, 2);
        // Closing writes what is left, and tells nobody.
        Preferences::SetInt("gold", 4);
    }
    EXPECT_EQ(told, 2);
    EXPECT_THAT(disk.asked, ElementsAre(false, true, true, false, true, true));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("cannot be saved")));
}

constexpr int kKeysPerFrame = 20;

/// Writes the frame's number under many keys, over several pages, and tells the pipe of each commit. Frames take turns
/// at the two kinds of commit, since a kill must spare both.
[[noreturn]] void WriteFramesForEver(const std::filesystem::path& profile, int pipe) try {
    Preferences preferences(profile);
    for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
        Preferences::SetInt("frame", frame);
        for (int key = 0; key < kKeysPerFrame; ++key) {
            Preferences::SetString(std::to_string(key), std::to_string(frame) + std::string(500, ' '));
        }
        const bool saved = frame % 2 == 0 ? Preferences::CommitFrame() : Preferences::Commit();
        if (!saved || write(pipe, &frame, sizeof(frame)) < 0) {
            _exit(1);
        }
    }
} catch (...) {
    _exit(1);
}

TEST(Preferences, AKilledGameKeepsWholeFramesAndAllThatWasCommitted) {
    const ScratchFolder profile;
    const LogCapture log;
    Random random(1);
    for (int round = 0; round < 30; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteFramesForEver(profile.Path(), ends[1]);
        }
        close(ends[1]);

        // Every third child may die while it is still opening the profile.
        int committed = 0;
        if (round % 3 != 2) {
            EXPECT_GT(read(ends[0], &committed, sizeof(committed)), 0);
        }
        usleep(Random::Range(0, 8000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        while (read(ends[0], &committed, sizeof(committed)) > 0) {
        }
        close(ends[0]);

        Preferences restarted(profile.Path());
        const int frame = Preferences::GetInt("frame");
        EXPECT_GE(frame, committed);
        for (int key = 0; key < kKeysPerFrame; ++key) {
            ASSERT_EQ(std::stoi(Preferences::GetString(std::to_string(key))), frame);
        }
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace bellhop
