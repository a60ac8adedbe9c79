#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace bellhop {

/// The start settings: which environment, platform and channel this build runs in, and whom it talks to.
class GameStartConfigs : public Singleton<GameStartConfigs> {
public:
    /// Reads the shipped settings and then, when given, a file whose entries replace them. Throws ContentError for a
    /// missing or malformed file, an unknown setting or a value of the wrong type.
    void Load(const std::filesystem::path& defaults, const std::filesystem::path& override = {});

    /// Fills in what the build itself knows.
    void InitData();

    /// Takes the channel that the platform bridge reports and, for a known one, its backend game id.
    void ResetGameId(std::string channel);

    bool IsRelease() const { return envVersion == "release"; }
    bool IsTrial() const { return envVersion == "trial"; }

    /// The test environments, which have debug logging and the GM tools.
    bool IsEditor() const { return platform == "devtools" || IsTrial() || envVersion == "develop"; }

    /// Review mode, in which nothing is offered for money.
    bool IsShenHe() const;

    std::string channelName = "official";
    /// The variant switch: gift bags, battle pass and costumes use their alternative rows.
    bool wxapp_expt_test = false;
    int gameId = 0;
    std::map<std::string, int> channelGameIds;
    std::string appId;
    /// Never logged.
    std::string appSecret;
    bool showAgreement = true;

    /// Ids of rows in the table "global".
    int rewardAdId = 0;
    int androidPaySwitch = 0;
    int iosPaySwitch = 0;

    /// Token and address of the attribution report.
    std::string ttToken;
    std::string ttUrl;
    std::string conversionUrl;
    std::string analyticsAppId;
    std::string analyticsUrl;
    /// The app's package identifier, and its ids at the publisher, the iOS store and the messenger.
    std::string bundleId;
    std::string iosAppId;
    std::string appleAppId;
    std::string wxAppId;
    std::string wechatUniversalLink;

    /// Base addresses; with an empty one the stand-in answers in process.
    std::string backendUrl;
    std::string orderServerUrl;
    /// The address whose "Date" header sets the game clock; the backend's root when empty.
    std::string webUrl;
    /// The AES key of uploads. Never logged.
    std::string cipherKey;

    /// The games that the back office can send mail to, as "title-id-id", and which of them are test builds.
    std::vector<std::string> backOfficeGames;
    std::vector<std::string> backOfficeTestGames;

    std::string platform = "android";
    std::string envVersion = "release";
    std::string codeVersion;

private:
    void ReadFile(const std::filesystem::path& file);
};

}  // namespace bellhop
