/*
 * Turns the exception that stopped a launch into the notice the player reads. The type of the
 * exception, and for storage errors its cause, picks a Failure; that picks the fixed wording and
 * whether the save folder or the settings file is named. The parts are then joined with the
 * exception's own text. No state is kept between calls.
 */
#include "app/launch/LaunchFailure.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <string_view>

#include "engine/data/ContentError.h"
#include "engine/storage/StorageError.h"

namespace bellhop {
namespace {

constexpr const char* kTitle = "铃铛酒店无法启动";

// A new kind needs a case in WordingOf and, when a folder or file belongs to it, one in Place as
// well.
enum class Failure {
    DiskFull,
    DiskReadOnly,
    FolderUnwritable,
    FolderInUse,
    SaveDamaged,
    FolderUnusable,
    GameDataUnreadable,
    SettingsUnreadable,
    CommandLineWrong,
    Other,
};

/// A kind of failure in the player's words: what is wrong and what to do, in Chinese, then both in English. A box whose
/// fonts or locale have no Chinese leaves out every line that holds any, so the folder or file at fault, which follows
/// the problem, and the details have lines of their own.
struct Wording {
    // Ends in a full-width colon for the kinds that Place gives a path, as the path is the next
    // line, and in a full stop for the others.
    std::string_view problem;
    std::string_view remedy;
    // May say "above" for the save folder or settings file, because this text is printed beneath
    // the line that Place adds.
    std::string_view english;
};

// The views point at string literals, so the returned Wording stays valid. There is no default
// label, which lets a compiler warn about a kind left out.
Wording WordingOf(Failure failure) {
    switch (failure) {
        // The one storage failure whose wording does not offer --profile.
        case Failure::DiskFull:
            return {"存档文件夹所在的磁盘已满：", "游戏无法保存进度。请清理出一些磁盘空间，然后重新启动游戏。",
                    "The disk that holds the save folder above is full.\n"
                    "Free some space on it, then start the game again."};
        case Failure::DiskReadOnly:
            return {"存档文件夹所在的磁盘只能读取，不能写入：",
                    "游戏无法保存进度。请让这个磁盘可以写入，然后重新启动游戏；\n"
                    "或者在启动时加上 --profile 文件夹，改用另一个存档文件夹。",
                    "The disk that holds the save folder above is mounted read-only, so nothing can be saved.\n"
                    "Make it writable and start again, or start the game with --profile DIR to use another folder."};
        case Failure::FolderUnwritable:
            return {"游戏无法写入存档文件夹：",
                    "请检查这个文件夹和里面的文件的权限，让你可以读写它们；\n"
                    "或者在启动时加上 --profile 文件夹，改用另一个存档文件夹。",
                    "The game may not write to the save folder above. Check the permissions of the folder and\n"
                    "its files, or start the game with --profile DIR to use another folder."};
        case Failure::FolderInUse:
            return {"另一个正在运行的铃铛酒店正在使用这个存档文件夹：",
                    "请先关闭另一个游戏，然后重新启动。\n"
                    "若要同时运行两个游戏，请在启动时加上 --profile 文件夹，为这一个另选存档文件夹。",
                    "Another copy of the game is running with the save folder above. Close it and start again,\n"
                    "or start this one with --profile DIR to use another folder."};
        // Here the damage stops the launch, unlike a damaged file that was set aside at start,
        // which DamagedStores reports while the game plays on.
        case Failure::SaveDamaged:
            return {"存档文件夹里有文件已损坏，无法读取：",
                    "请把这个文件夹里的文件移到别处保管，然后重新启动游戏；\n"
                    "或者在启动时加上 --profile 文件夹，改用另一个存档文件夹。",
                    "A file in the save folder above is damaged. Move the folder's files elsewhere and start again,\n"
                    "or start the game with --profile DIR to use another folder."};
        case Failure::FolderUnusable:
            return {"游戏无法使用存档文件夹：",
                    "请检查这个文件夹和它所在的磁盘，然后重新启动游戏；\n"
                    "或者在启动时加上 --profile 文件夹，改用另一个存档文件夹。",
                    "The game cannot use the save folder above. Check the folder and its disk, then start again,\n"
                    "or start the game with --profile DIR to use another folder."};
        // No path stands in this wording; the file shows up in the details, where the content
        // error begins with it.
        case Failure::GameDataUnreadable:
            return {"游戏的数据文件无法读取，可能已经损坏。", "请重新安装游戏。",
                    "A data file of the game cannot be read; it may be damaged.\n"
                    "Install the game again."};
        case Failure::SettingsUnreadable:
            return {"启动时用 --settings 指定的设置文件无法读取：", "请改正这个文件，或者启动时不加 --settings。",
                    "The settings file above, given with --settings, cannot be read.\n"
                    "Correct it, or start the game without --settings."};
        case Failure::CommandLineWrong:
            return {"启动游戏的命令有误。", "请检查启动游戏的命令或桌面快捷方式。",
                    "The command that started the game is wrong.\n"
                    "Check the command or the desktop shortcut."};
        // Leaves the switch for the general wording below, which relies on the details to say what
        // happened.
        case Failure::Other:
            break;
    }
    return {"游戏遇到问题，无法启动。", "请按下面的详情排除问题，然后重新启动游戏。",
            "The game cannot start.\n"
            "See the details below, then start the game again."};
}

// An unnamed cause still concerns the save folder, so it becomes FolderUnusable and keeps the
// folder in the notice, where Failure::Other would drop it.
Failure StorageFailure(StorageError::Cause cause) {
    switch (cause) {
        case StorageError::Cause::Full:
            return Failure::DiskFull;
        case StorageError::Cause::Unwritable:
            return Failure::FolderUnwritable;
        case StorageError::Cause::ReadOnlyDisk:
            return Failure::DiskReadOnly;
        case StorageError::Cause::InUse:
            return Failure::FolderInUse;
        case StorageError::Cause::Damaged:
            return Failure::SaveDamaged;
        case StorageError::Cause::Other:
            break;
    }
    return Failure::FolderUnusable;
}

// The casts look at the dynamic type, so callers must pass the exception they caught by reference;
// a copy made as std::exception would come out as Other.
Failure Classify(const std::exception& error, const LaunchPlaces& places) {
    if (const auto* storage = dynamic_cast<const StorageError*>(&error)) {
        return StorageFailure(storage->cause());
    }
    // The file is recognised by the text of its path. With settings "my.json", the message
    // "my.json: bad value" is about the settings, while "my.json.old: bad value" is not, thanks to
    // the colon. A message that spells the same path differently counts as game data.
    if (dynamic_cast<const ContentError*>(&error)) {
        // A content error starts with its file.
        const bool aboutSettings =
            !places.settings.empty() && std::string_view(error.what()).starts_with(places.settings.string() + ":");
        return aboutSettings ? Failure::SettingsUnreadable : Failure::GameDataUnreadable;
    }
    if (dynamic_cast<const CLI::ParseError*>(&error)) {
        return Failure::CommandLineWrong;
    }
    // Reached by errors of other types, such as a plain std::runtime_error.
    return Failure::Other;
}

/// The folder or file that the player is to look at, where the details alone would not say it plainly.
std::string Place(Failure failure, const LaunchPlaces& places) {
    // The path brings its own line break, so that an empty answer leaves no blank line in the
    // notice.
    switch (failure) {
        case Failure::DiskFull:
        case Failure::DiskReadOnly:
        case Failure::FolderUnwritable:
        case Failure::FolderInUse:
        case Failure::SaveDamaged:
        case Failure::FolderUnusable:
            return places.profile.string() + "\n";
        case Failure::SettingsUnreadable:
            return places.settings.string() + "\n";
        // A new Failure lands here without a compiler warning and names no place.
        default:
            return {};
    }
}

}  // namespace

LaunchNotice DescribeLaunchFailure(const std::exception& error, const LaunchPlaces& places) {
    const Failure failure = Classify(error, places);
    const Wording wording = WordingOf(failure);
    // With DiskFull and the profile "save", the lines are the problem, "save", the remedy, a blank
    // line, the English text, a blank line and the details. With CommandLineWrong the remedy
    // follows the problem directly.
    return {kTitle, fmt::format("{}\n{}{}\n\n{}\n\nDetails: {}", wording.problem, Place(failure, places),
                                wording.remedy, wording.english, error.what())};
}

void ReportLaunchFailure(const std::exception& error, const LaunchPlaces& places, const ShowLaunchNotice& show) {
    Tell(show, DescribeLaunchFailure(error, places), "why the game does not start");
}

}  // namespace bellhop
