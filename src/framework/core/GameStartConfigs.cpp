/*
 * Fills the start settings from JSON files and answers questions that depend on them. Load runs
 * ReadFile over the shipped file and then over the optional override, both writing to the same
 * fields, so the later file wins. InitData and ResetGameId then set values from the build and from
 * the reported channel, and IsShenHe combines the platform settings with a row of the table
 * "global".
 */
#include "framework/core/GameStartConfigs.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/ContentError.h"
#include "framework/tables/GlobalConfMgr.h"

namespace bellhop {
namespace {

// The JSON library's own messages quote the text around a fault, which could be a secret, so none is passed on.
nlohmann::json ParseSettings(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On some platforms a directory opens as a stream and fails only when read, so it is ruled out
    // here.
    if (!stream || std::filesystem::is_directory(file)) {
        throw ContentError(fmt::format("{}: the settings file cannot be read", file.string()));
    }
    try {
        nlohmann::json settings = nlohmann::json::parse(stream);
        // Valid JSON that is no object, such as [1], falls through to the last throw.
        if (settings.is_object()) {
            return settings;
        }
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(fmt::format("{}: malformed JSON at byte {}", file.string(), error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw ContentError(fmt::format("{}: a number is too large", file.string()));
    }
    throw ContentError(fmt::format("{}: the settings must be a JSON object", file.string()));
}

}  // namespace

void GameStartConfigs::Load(const std::filesystem::path& defaults, const std::filesystem::path& override) {
    ReadFile(defaults);
    if (!override.empty()) {
        ReadFile(override);
    }
}

void GameStartConfigs::ReadFile(const std::filesystem::path& file) {
    nlohmann::json unread = ParseSettings(file);
    // The field's current value serves as the default, so a setting absent from the override keeps
    // what the shipped file gave it. A present one replaces the field whole: an override of
    // channelGameIds drops the earlier entries instead of merging with them. Each name is erased
    // once taken, which leaves only unknown ones behind.
    const auto take = [&](const char* name, auto& field) {
        try {
            field = unread.value(name, field);
        } catch (const nlohmann::json::exception&) {
            throw ContentError(fmt::format("{}: the setting \"{}\" has the wrong type", file.string(), name));
        }
        unread.erase(name);
    };
    take("channelName", channelName);
    take("wxapp_expt_test", wxapp_expt_test);
    take("gameId", gameId);
    take("channelGameIds", channelGameIds);
    take("appId", appId);
    take("appSecret", appSecret);
    take("showAgreement", showAgreement);
    take("rewardAdId", rewardAdId);
    take("androidPaySwitch", androidPaySwitch);
    take("iosPaySwitch", iosPaySwitch);
    take("ttToken", ttToken);
    take("ttUrl", ttUrl);
    take("conversionUrl", conversionUrl);
    take("analyticsAppId", analyticsAppId);
    take("analyticsUrl", analyticsUrl);
    take("bundleId", bundleId);
    take("iosAppId", iosAppId);
    take("appleAppId", appleAppId);
    take("wxAppId", wxAppId);
    take("wechatUniversalLink", wechatUniversalLink);
    take("backOfficeGames", backOfficeGames);
    take("backOfficeTestGames", backOfficeTestGames);
    take("webUrl", webUrl);
    take("backendUrl", backendUrl);
    take("orderServerUrl", orderServerUrl);
    take("cipherKey", cipherKey);
    take("platform", platform);
    take("envVersion", envVersion);
    // A new setting needs its own take above, or files that contain it are rejected here. By then
    // the known fields have already been assigned.
    if (!unread.empty()) {
        throw ContentError(fmt::format("{}: there is no setting \"{}\"", file.string(), unread.begin().key()));
    }
}

void GameStartConfigs::InitData() {
    // No take reads this name, so a settings file cannot supply it.
    codeVersion = BELLHOP_VERSION;
}

void GameStartConfigs::ResetGameId(std::string channel) {
    channelName = std::move(channel);
    // An unknown channel still changes channelName but keeps the previous gameId. With {"x": 7},
    // "x" sets 7 and a following "y" leaves 7.
    if (const auto known = channelGameIds.find(channelName); known != channelGameIds.end()) {
        gameId = known->second;
    }
    Log::Info(fmt::format("ResetGameId：{0}-{1}", channelName, gameId));
}

bool GameStartConfigs::IsShenHe() const {
    const bool ios = platform == "ios";
    if (ios && envVersion == "develop") {
        return true;
    }
    // Any platform other than "ios" uses the Android row. A missing row counts as review mode, as
    // does the text "0"; any other text ends it.
    const GlobalConf* paySwitch = GlobalConfMgr::Instance().GetModel(ios ? iosPaySwitch : androidPaySwitch);
    return !paySwitch || paySwitch->param == "0";
}

}  // namespace bellhop
