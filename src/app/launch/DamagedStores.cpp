#include "app/launch/DamagedStores.h"

#include <fmt/format.h>

#include <string_view>

#include "app/wiring/StandIns.h"
#include "engine/storage/Preferences.h"

namespace bellhop {
namespace {

constexpr const char* kDamagedTitle = "铃铛酒店的存档已损坏";

/// What a file held, and what the player can do now that it is gone: in Chinese, then in English.
struct Loss {
    std::string_view chinese;
    std::string_view english;
};

// Progress comes back only as far as the cloud record reaches, which an unbound account never had and a bound one
// brings at login, from its last upload.
constexpr Loss kSaveLost{"游戏进度无法读取，游戏将从头开始。如果你的账号绑定过，登录后可能会载入保存在线上的进度。",
                         "The progress cannot be read, so the game starts anew. If your account was bound,\n"
                         "logging in may bring back the progress that was kept online."};
constexpr Loss kHostLost{
    "这台电脑记着的账号和尚未到账的购买无法读取。如果你的账号绑定过，请重新登录这个账号；\n"
    "尚未到账的购买可能已经丢失。",
    "The account and the unfinished purchases that this computer kept cannot be read.\n"
    "If your account was bound, log in to it again; a purchase not yet delivered may be lost."};

}  // namespace

DamagedStores DamagedStores::OfRunningGame() {
    return {.save = Preferences::KeptDamagedAs(), .host = StandIns::Instance().Host().Store().KeptDamagedAs()};
}

LaunchNotice DescribeDamagedStores(const DamagedStores& stores, const std::filesystem::path& profile) {
    std::string names;
    std::string chinese;
    std::string english;
    int count = 0;
    for (const auto& [file, loss] : {std::pair{stores.save, kSaveLost}, std::pair{stores.host, kHostLost}}) {
        if (!file.empty()) {
            names += file.filename().string() + "\n";
            chinese += fmt::format("\n{}\n", loss.chinese);
            english += fmt::format("\n\n{}", loss.english);
            ++count;
        }
    }
    const std::string_view whatAndWhere = count == 1
                                              ? "A file in the save folder above is damaged and cannot be read.\n"
                                                "It is kept there as it was, under the name above."
                                              : "Files in the save folder above are damaged and cannot be read.\n"
                                                "They are kept there as they were, under the names above.";
    // Each loss is a paragraph of its own, in either language.
    return {kDamagedTitle,
            fmt::format("存档文件夹里有文件已损坏，无法读取：\n{}\n已原样保留在这个文件夹里，改名为：\n{}{}\n{}{}",
                        profile.string(), names, chinese, whatAndWhere, english)};
}

void ReportDamagedStores(const DamagedStores& stores, const std::filesystem::path& profile,
                         const ShowLaunchNotice& show) {
    if (stores.Any()) {
        Tell(show, DescribeDamagedStores(stores, profile), "that a damaged file was set aside");
    }
}

}  // namespace bellhop
