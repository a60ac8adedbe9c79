/*
 * Starts the game against a profile, command line, disk or content folder that is broken in one
 * chosen way, then checks the exit code, the logged errors and the notice put before the player.
 * PlayWith runs launches that should end by themselves, while PlayToFirstQuestion runs those that
 * should go on into play and has a timer quit them. Shown flattens the notices into one string, so
 * a missing or repeated notice fails the same text checks as a wrong one. Where a test needs a
 * special disk or user, the launch runs inside a callback that returns its result as text, and the
 * test is skipped if the system cannot provide that.
 */
#include <gmock/gmock.h>

#include <CLI/CLI.hpp>
#include <map>
#include <set>
#include <stdexcept>

#include "app/Game.h"
#include "app/launch/DamagedStores.h"
#include "app/launch/DesktopGame.h"
#include "app/wiring/StandIns.h"
#include "engine/core/Log.h"
#include "engine/data/ContentError.h"
#include "engine/storage/Preferences.h"
#include "framework/time/TimerMgr.h"
#include "playtest/driver/ScratchFolder.h"
#include "standin/host/HostStore.h"
#include "tests/app/launch/DesktopLaunch.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OwnDisk.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The title expected when the launch fails. The notice about damaged saves has another title,
// because the game still starts after it.
constexpr const char* kTitle = "铃铛酒店无法启动";

/// How a launch of the desktop game ended, and what it put before the player.
struct Launch {
    int exitCode = 0;
    // Every notice in the order shown, so that a second one is noticed rather than overwriting the
    // first.
    std::vector<LaunchNotice> shown;
    std::vector<std::string> loggedErrors;
};

// Plays with the given arguments after the program's name and records each notice without opening
// a box. The pointers in `argv` borrow from `arguments`, which must not change until the launch
// has returned.
Launch PlayWith(const std::vector<std::string>& arguments) {
    const NoDesktop noDesktop;
    std::vector<const char*> argv{"bellhop"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    const LogCapture log;
    Launch launch;
    launch.exitCode = PlayOnDesktop(static_cast<int>(argv.size()), argv.data(),
                                    [&launch](const LaunchNotice& notice) { launch.shown.push_back(notice); });
    // Read while `log` still lives and after the launch has returned, so errors from its shutdown
    // count too.
    launch.loggedErrors = log.Errors();
    return launch;
}

/// The box's title and text, or a line that says there was none or more than one.
std::string Shown(const Launch& launch) {
    // No notice gives "shown 0 times", which contains none of the expected words, so the caller's
    // check fails and prints the count.
    if (launch.shown.size() != 1) {
        return "shown " + std::to_string(launch.shown.size()) + " times";
    }
    return launch.shown[0].title + "\n" + launch.shown[0].text;
}

TEST(LaunchFailure, AHeldProfileSaysWhichFolderAndToCloseTheOtherGame) {
    const ScratchFolder profile;
    // Held until the test ends, so the second launch below meets the same held profile.
    const ProfileLock otherGame(profile.Path());
    const Launch launch = PlayWith({"--profile", profile.Path()});
    EXPECT_EQ(launch.exitCode, 1);
    EXPECT_THAT(launch.loggedErrors, ElementsAre(HasSubstr("in use by another running game")));
    EXPECT_THAT(Shown(launch),
                AllOf(HasSubstr(kTitle), HasSubstr("另一个正在运行的铃铛酒店"), HasSubstr("请先关闭另一个游戏"),
                      HasSubstr("--profile 文件夹"), HasSubstr("Close it and start again"),
                      HasSubstr("\n" + profile.Path().string() + "\n"), HasSubstr("the save folder above"),
                      HasSubstr("\nDetails: the profile")));

    // A box that cannot be shown changes nothing.
    const char* argv[] = {"bellhop", "--profile", profile.Path().c_str()};
    // PlayWith only records notices, so this launch is set up by hand to pass a callback that
    // throws. The exit code must still be that of the failed launch, and the exception must not
    // get out.
    const NoDesktop noDesktop;
    const LogCapture log;
    EXPECT_EQ(PlayOnDesktop(3, argv, [](const LaunchNotice&) { throw std::runtime_error("no box"); }), 1);
}

TEST(LaunchFailure, ACommandLineOrSettingsFileThatCannotBeUsedIsShownWithItsFault) {
    const ScratchFolder folder;
    // The JSON stops after the colon, so the file can be opened but not parsed.
    const std::filesystem::path settings = folder.Write("local.json", "{\"backendUrl\": ");
    const Launch badSettings = PlayWith({"--profile", folder.Path() / "profile", "--settings", settings});
    EXPECT_EQ(badSettings.exitCode, 1);
    EXPECT_THAT(Shown(badSettings), AllOf(HasSubstr(kTitle), HasSubstr("设置文件无法读取"), HasSubstr("请改正这个文件"),
                                          HasSubstr("without --settings"), HasSubstr("\n" + settings.string() + "\n"),
                                          HasSubstr("malformed JSON")));

    const Launch badWidth = PlayWith({"--profile", folder.Path() / "profile", "--width", "5"});
    // A fault in the command line ends with the parser's own exit code, unlike the 1 of the other
    // failures here.
    EXPECT_EQ(badWidth.exitCode, static_cast<int>(CLI::ExitCodes::ValidationError));
    EXPECT_THAT(Shown(badWidth),
                AllOf(HasSubstr("启动游戏的命令有误"), HasSubstr("desktop shortcut"), HasSubstr("--width")));

    // This launch also ends without play, but as a success, so nothing may be shown.
    const Launch version = PlayWith({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.shown, IsEmpty());
}

TEST(LaunchFailure, AFullOrReadOnlyDiskSaysWhichFolderAndWhatToDo) {
    struct Case {
        DiskState disk;
        // Whether the profile already holds a saved game before the disk stops taking writes.
        bool used;
        std::vector<const char*> says;
    };
    const std::vector<const char*> full{"磁盘已满", "请清理出一些磁盘空间", "Free some space"};
    const std::vector<const char*> readOnly{"磁盘只能读取，不能写入", "请让这个磁盘可以写入", "--profile 文件夹",
                                            "mounted read-only", "Make it writable"};
    const Case cases[] = {
        {DiskState::Full, false, full},
        {DiskState::Full, true, full},
        {DiskState::ReadOnly, false, readOnly},
        {DiskState::ReadOnly, true, readOnly},
    };
    const ScratchFolder disk;
    const std::filesystem::path profile = disk.Path() / "bellhop";
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.disk == DiskState::Full ? "full" : "read-only")
                                        << (test.used ? ", used" : ", new"));
        // This writes to the profile, so it has to run while the disk still takes writes.
        const auto prepare = [&] {
            if (test.used) {
                MakeProfile(profile);
            }
        };
        const auto launch = [&] {
            const Launch launch = PlayWith({"--profile", profile});
            // The exit code and the notice travel back as one string, such as "1", a line break,
            // the title, a line break and the text.
            return std::to_string(launch.exitCode) + "\n" + Shown(launch);
        };
        const std::optional<std::string> answer = OnOwnDisk(disk.Path(), test.disk, prepare, launch);
        if (!answer) {
            GTEST_SKIP() << "this system gives no process a disk of its own";
        }
        // Checks the exit code, that there was exactly one notice, and its title, all at once.
        EXPECT_THAT(*answer, testing::StartsWith(std::string("1\n") + kTitle));
        EXPECT_THAT(*answer, HasSubstr("\n" + profile.string() + "\n"));
        EXPECT_THAT(*answer, HasSubstr("the save folder above"));
        for (const char* words : test.says) {
            EXPECT_THAT(*answer, HasSubstr(words));
        }
    }
}

TEST(LaunchFailure, ASaveThatMayNotBeWrittenSaysWhichFileAndWhatToDo) {
    const ScratchFolder folder;
    for (const char* file : {"preferences.db", StandIns::kHostFile}) {
        SCOPED_TRACE(file);
        // Each file gets a profile folder named after it, so the file made unwritable in the first
        // round cannot disturb the second.
        const std::filesystem::path profile = folder.Path() / file;
        // Permission bits do not stop the superuser from writing, so the launch needs an ordinary
        // user to fail at all.
        const std::optional<std::string> answer = AsPlainUser(folder.Path(), [&] {
            // Both databases are made before one loses its permission, and the host store is
            // closed again at the end of its scope, before the launch opens it.
            MakeProfile(profile);
            { const HostStore host(profile / StandIns::kHostFile, "device"); }
            // Takes away only the owner's right to write; the file stays readable, so the launch
            // meets a refusal to write and not to read.
            std::filesystem::permissions(profile / file, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
            const Launch launch = PlayWith({"--profile", profile});
            return std::to_string(launch.exitCode) + "\n" + Shown(launch);
        });
        if (!answer) {
            GTEST_SKIP() << "this system gives no process a user whom a file's permissions bind";
        }
        EXPECT_THAT(*answer, testing::StartsWith(std::string("1\n") + kTitle));
        EXPECT_THAT(*answer, AllOf(HasSubstr("游戏无法写入存档文件夹"), HasSubstr("\n" + profile.string() + "\n"),
                                   HasSubstr("请检查这个文件夹和里面的文件的权限"),
                                   HasSubstr("Check the permissions of the folder and\nits files"),
                                   HasSubstr("Details: " + profile.string() + ": " + file + " may not be written")));
    }
}

/// Gives `copy` the same entries as `original`, as links, but for the one on `path`, which is a copy of its own.
void MirrorAllBut(const std::filesystem::path& original, const std::filesystem::path& copy,
                  const std::filesystem::path& path) {
    std::filesystem::create_directories(copy);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(original)) {
        const std::filesystem::path name = entry.path().filename();
        // Only the first part of `path` matters at this level. For
        // "assets/Prefabs/FirstScene/UIRoot.prefab" everything beside "assets" is linked, "assets"
        // becomes a real folder, and the call for it goes on with
        // "Prefabs/FirstScene/UIRoot.prefab".
        if (name != *path.begin()) {
            // A link with a relative target resolves from the link's own folder, so `original` has
            // to be an absolute path.
            std::filesystem::create_symlink(entry.path(), copy / name);
        } else if (std::next(path.begin()) != path.end()) {
            MirrorAllBut(entry.path(), copy / name, path.lexically_relative(name));
        }
    }
}

TEST(LaunchFailure, AFirstScenePrefabThatCannotBeReadIsNamed) {
    const ScratchFolder content;
    const std::filesystem::path prefab = "assets/Prefabs/FirstScene/UIRoot.prefab";
    MirrorAllBut(Engine::DefaultContent(), content.Path(), prefab);
    // The folders above the prefab are real ones in the scratch folder, so this write does not
    // reach the original content through a link. The tag is never closed, which makes the prefab
    // unreadable.
    content.Write(prefab, "<Node name=\"UIRoot\"");
    GameOptions options;
    options.engine.content = content.Path();

    const LogCapture log;
    try {
        Game game(options);
        FAIL() << "the game started";
    } catch (const ContentError& error) {
        EXPECT_THAT(DescribeLaunchFailure(error, {}).text,
                    AllOf(HasSubstr("游戏的数据文件无法读取"), HasSubstr("请重新安装游戏"),
                          HasSubstr("Install the game again"), HasSubstr(prefab.filename().string())));
    }
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("UIRoot.prefab")));
}

/// A launch that starts, in a window that draws nowhere. Each notice is recorded and, as the player would, closed; the
/// game then plays on until the new player is asked for consent, the first thing that a new game asks, or until it has
/// played too long.
struct StartedLaunch {
    Launch launch;
    // Stays false if the game ended in another way, such as at the time limit, so an exit code of
    // 0 alone does not pass for a start.
    bool askedForConsent = false;
};

StartedLaunch PlayToFirstQuestion(const std::filesystem::path& profile) {
    const NoDesktop noDesktop(true);
    const LogCapture log;
    StartedLaunch started;
    const auto watch = [&started] {
        if (WindowMgr::Instance().HasShow(WinName::SurePop)) {
            started.askedForConsent = true;
            Application::Quit();
        }
    };
    // The watching timer is added only once a notice appears. A launch that shows none therefore
    // plays until the limit closes it, and is reported with no notices and no question asked.
    const auto show = [&](const LaunchNotice& notice) {
        started.launch.shown.push_back(notice);
        // Unpaused, for the consent pauses the game's timers.
        TimerMgr::Instance().AddLoopTimer(0.05F, {kUnowned, watch}, false, TimerData::kEndless, false);
    };
    const std::string folder = profile.string();
    const char* argv[] = {"bellhop", "--profile", folder.c_str()};
    {
        // Its scope ends as soon as the game returns, because a signal sent later would hit the
        // test program itself.
        const PlayLimit limit(std::chrono::seconds(10));
        started.launch.exitCode = PlayOnDesktop(3, argv, show);
    }
    started.launch.loggedErrors = log.Errors();
    return started;
}

TEST(LaunchFailure, AFileThatCannotBeReadIsShownAndKeptAndTheGameStartsAnew) {
    constexpr const char* kDamagedTitle = "铃铛酒店的存档已损坏";
    // What the box says of each file when it was damaged, and only then.
    const std::map<std::string, std::vector<const char*>> lossOf{
        {"preferences.db",
         {"游戏进度无法读取，游戏将从头开始", "登录后可能会载入保存在线上的进度", "the game starts anew",
          "may bring back the progress"}},
        {"host.db",
         {"账号和尚未到账的购买无法读取", "请重新登录这个账号", "unfinished purchases", "log in to it again"}},
    };
    // One profile through all runs, so that what was set aside before is not told again.
    const std::vector<std::set<std::string>> runs{{"preferences.db"}, {"host.db"}, {"preferences.db", "host.db"}};
    const ScratchFolder profile;
    MakeProfile(profile.Path());
    // Counts the damage per file to predict the number in the kept copy's name: the first two runs
    // expect "-1" for their file, and the third expects "-2" for both.
    std::map<std::string, int> timesDamaged;
    for (const std::set<std::string>& damaged : runs) {
        SCOPED_TRACE(testing::Message() << damaged.size() << " damaged, the first " << *damaged.begin());
        for (const std::string& file : damaged) {
            profile.Write(file, kGarbage);
        }
        const StartedLaunch started = PlayToFirstQuestion(profile.Path());
        EXPECT_EQ(started.launch.exitCode, 0);
        EXPECT_TRUE(started.askedForConsent);
        const std::string shown = Shown(started.launch);
        EXPECT_THAT(shown,
                    AllOf(testing::StartsWith(std::string(kDamagedTitle) + "\n"), HasSubstr("存档文件夹里有文件已损坏"),
                          HasSubstr("\n" + profile.Path().string() + "\n"), HasSubstr("in the save folder above")));
        for (const auto& [file, words] : lossOf) {
            // Copies kept by earlier runs still lie in the folder. In the second run, for example,
            // "preferences.db.damaged-1" is there, but the notice may speak only of "host.db".
            if (!damaged.contains(file)) {
                EXPECT_THAT(shown, testing::Not(HasSubstr(file + ".damaged")));
                for (const char* word : words) {
                    EXPECT_THAT(shown, testing::Not(HasSubstr(word)));
                }
                continue;
            }
            const std::string kept = file + ".damaged-" + std::to_string(++timesDamaged[file]);
            EXPECT_THAT(shown, HasSubstr("\n" + kept + "\n"));
            // The damaged file must be kept byte for byte under its new name, not deleted or
            // repaired.
            EXPECT_EQ(profile.Read(kept), kGarbage);
            EXPECT_THAT(started.launch.loggedErrors, testing::Contains(HasSubstr(kept)));
            for (const char* word : words) {
                EXPECT_THAT(shown, HasSubstr(word));
            }
        }
    }
}

}  // namespace
}  // namespace bellhop
