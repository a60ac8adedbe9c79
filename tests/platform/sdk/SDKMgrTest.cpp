#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/PlayerBaseData.h"
#include "platform/sdk/QEVSDKCallBack.h"
#include "platform/sdk/SDKInterface.h"
#include "platform/sdk/SDKMgr.h"
#include "platform/sdk/VurrSDK.h"
#include "shop/ads/AdMgr.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

class BridgeTest : public PlatformTest {
protected:
    void Record(std::string_view event) {
        EvtManager::Instance().AddListener(
            event, {kUnowned, [this](const Args& args) { results.push_back(args.Get<bool>(0)); }});
    }

    std::vector<bool> results;
};

TEST_F(BridgeTest, LoginAnswersKeepSwitchOrBindTheAccount) {
    struct Case {
        const char* answer;
        std::vector<bool> loginEnd;
        const char* roleId;
        bool bound;
    };
    // The order matters, since each answer meets the account that the ones before it left. The
    // sixth is cut off inside its token, so it reports failure and leaves role a bound, as the
    // fifth made it. The seventh is whole and names another user: the role becomes b, unbound, and
    // no LoginEnd is raised.
    const Case cases[] = {{R"({"code":0,"userId":""})", {false}, "", false},
                          {R"({"code":3,"userId":"a"})", {false}, "", false},
                          {R"({"code":{},"userId":"a"})", {false}, "", false},
                          {R"({"code":0,"userId":"a","bindStatus":false})", {true}, "a", false},
                          {R"({"code":0,"userId":"a","bindStatus":true})", {true}, "a", true},
                          {R"({"code":0,"userId":"b","token":"hush)", {false}, "a", true},
                          {R"({"code":0,"userId":"b","token":"hush"})", {}, "b", false}};
    LaunchBare();
    Record(EvtName::LoginEnd);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.answer);
        QEVSDKCallBack::Instance().Receive("OnLoginBack", each.answer);
        // Taking the list also empties it, so the next answer is judged by its own events alone.
        EXPECT_EQ(std::exchange(results, {}), each.loginEnd);
        EXPECT_EQ(PlayerBaseData::Instance().RoleId(), each.roleId);
        EXPECT_EQ(PlayerBaseData::Instance().IsBound(), each.bound);
    }
    EXPECT_FALSE(driver.log().Contains("hush"));
}

TEST_F(BridgeTest, TheDevelopmentChannelLogsInAndRewardsWithoutTheHost) {
    UseSettings(R"({"channelName": "0"})");
    Play("login");
    EXPECT_EQ(driver.Saved("account"), Preferences::DeviceId());
    AdMgr::Instance().ShowRewardAd({kUnowned, [this](bool ok) { results.push_back(ok); }}, "test");
    AdMgr::Instance().ShowPopAd();
    // No frame is played between the request and this check, so the reward has to be answered
    // within the call.
    EXPECT_EQ(results, std::vector{true});
    for (const char* method : {"login", "playRewardVideo", "showPopupAd"}) {
        EXPECT_TRUE(HostCalls(method).empty()) << method;
    }
    EXPECT_EQ(HostCalls("reportVurroRewardClick").size(), 1U);
    Play("wait 1\ngone AdLoadWin 0");
}

TEST_F(BridgeTest, ACallThatFailsIsLoggedAndReadsAsNo) {
    LaunchBare();
    Play("host isSupportExit error\nhost getUserId error");
    EXPECT_FALSE(SDKInterface::Instance().SDKExit());
    EXPECT_EQ(SDKInterface::Instance().GetUserId(), 0);
    EXPECT_EQ(driver.log().TakeErrors().size(), 2U);
    // A support query that fails reads as no support, so the host must not be asked to exit.
    EXPECT_TRUE(HostCalls("exitGame").empty());
}

TEST_F(BridgeTest, TheBackKeyAsksOnceWhetherToLeave) {
    // The key goes in twice and is cancelled once; the half second gives a second dialog time to
    // show before its absence is checked.
    Play(R"(launch
            until SurePopWin
            key back 2
            tap HostExit/btnCancel
            wait 0.5
            gone HostExit 0)");
    EXPECT_FALSE(Application::Get().quitting);
    Play("key back\ntap HostExit/btnOk");
    EXPECT_TRUE(Application::Get().quitting);
}

TEST_F(BridgeTest, ThePublishersStartInsistsOnARealNameAndKeepsItOutOfTheLog) {
    LaunchBare();
    Record(EvtName::OnSDKInited);
    VurrSDK::Instance().InitSDK();
    Play("tap HostPrivacy/btnOk\ntap HostRealName/btnCancel");
    EXPECT_EQ(results, std::vector{true});
    // The cancelled name dialog has to come up again for this tap to land.
    Play("wait 0.5\ntap HostRealName/btnOk");
    EXPECT_EQ(results, (std::vector{true, true}));
    EXPECT_TRUE(VurrSDK::Instance().IsRealName());
    EXPECT_FALSE(driver.log().Contains(VurrSDK::Instance().GetPlayerId()));
}

TEST_F(BridgeTest, NoTokenKeyOrSecretReachesTheLogOrTheAnalytics) {
    for (const char* environment : {"release", "trial", "develop"}) {
        // Doubled braces come out of the format as single ones. The app secret and the cipher key
        // both hold the word hush, so one search finds either.
        UseSettings(fmt::format(R"({{"envVersion": "{}", "appSecret": "hush-app", "cipherKey": "hushhushhushhush"}})",
                                environment));
        Play(R"(set chapterprogress_11 11103
                host pay ok
                host login ask
                login
                host login garbage)");
        SDKInterface::Instance().Login("weixin");
        SDKMgr::Instance().Pay(kPlainProduct);
        Play("wait 1\nclose");
    }
    // One payment for each environment shows that the steps ran, and the save line below shows
    // that the log was recording; without them, finding no secret would prove little.
    EXPECT_EQ(Reports("payment").size(), 3U);
    EXPECT_TRUE(driver.log().Contains("保存数据:"));
    for (const std::string_view secret : {std::string_view("hush"), StandInHost::kTokenPrefix}) {
        EXPECT_FALSE(driver.log().Contains(secret)) << secret;
        EXPECT_EQ(AnalyticsText().find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace bellhop
