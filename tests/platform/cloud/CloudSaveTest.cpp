/*
 * Plays one account on several devices against a backend in a process of its own, and checks which
 * save wins. A device is a profile folder, so switching devices means ending the game and pointing
 * the driver at another folder. Login is split into a beginning and an end so that a test can
 * freeze the server or look at the clock in between. The tests upload from the first device and
 * then continue on another, or with a server that is slow, garbled or dead.
 */
#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "framework/core/GamePlay.h"
#include "framework/save/DataUtils.h"
#include "playtest/driver/Widgets.h"
#include "tests/support/BackendProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

constexpr std::string_view kNetworkText = "网络好像开小差了，请检查重试";

/// Several devices of one account, which reach a real server through the real client.
class CloudSaveTest : public PlatformTest {
protected:
    CloudSaveTest() {
        // The clock comes from the in-process backend, so that the test decides which record is newer.
        UseSettings(fmt::format(R"({{"backendUrl": "{}", "webUrl": "/", "showAgreement": false}})", server.Address()));
        Play("host isReadyLogin ok");
    }

    void SwitchDevice(const char* name) {
        // The game must be down before its profile changes. The minute that follows gives whatever
        // the next device saves a later stamp than the last one's.
        driver.Kill();
        driver.SkipClock(60);
        driver.Options().engine.profile = files.Path() / name;
    }

    /// Taps through to the request for the record, typing the account where the host asks for it.
    void BeginLogin() {
        Play("launch\ntap btnPlayGame");
        // A device that is already bound to an account logs in without the host's input field.
        if (!Host().Store().CurrentAccount().bound) {
            Play(R"(tap HostLogin/input
                    key erase 12
                    type shared1
                    tap HostLogin/btnOk)");
        }
    }

    /// Runs frames at about their real pace until the download has ended; answers whether play has started.
    bool FinishLogin() {
        const auto ended = [] {
            // The server is a separate process and needs real time to answer, which simulated
            // frames alone would not give it.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return GamePlay::Instance()->started || TextAt("txtInit") == kNetworkText;
        };
        driver.Until(ended, "the end of the download");
        return GamePlay::Instance()->started;
    }

    bool LogIn() {
        BeginLogin();
        return FinishLogin();
    }

    void UploadFromFirstDevice() {
        SwitchDevice("first");
        Play("set chapterprogress_11 11105\nset gold 350\nset commonitem_1 4\nset upgradeitemlevel_11002 2");
        ASSERT_TRUE(LogIn());
        // The first device has to finish here, with its record stored, before another one asks for
        // it.
        Play("close");
    }

    // Members are built before the constructor's body runs, so the address is known when the
    // settings are written.
    BackendProcess server;
};

TEST_F(CloudSaveTest, ProgressFollowsTheAccountButAnOlderRecordNeverReplacesNewerProgress) {
    UploadFromFirstDevice();

    SwitchDevice("second");
    ASSERT_TRUE(LogIn());
    Play(R"(expect account SHARED1
            expect chapterprogress_11 11105
            expect gold 350
            expect commonitem_1 4
            expect upgradeitemlevel_11002 2)");

    // The 900 exists only on this device when the game is killed, while the store still holds 350.
    // The next login must keep the newer local value, and the close after it passes that value on
    // to the first device.
    DataUtils::SaveData(PlayerPrefsKey::GOLD, 900);
    Play("kill");
    ASSERT_TRUE(LogIn());
    Play("expect gold 900\nclose");

    SwitchDevice("first");
    ASSERT_TRUE(LogIn());
    Play("expect gold 900");
}

TEST_F(CloudSaveTest, ASlowOrGarbledServerStopsANewDeviceBeforeItCanOverwriteTheRecord) {
    UploadFromFirstDevice();
    SwitchDevice("second");

    // Frozen before the login begins, so that the request for the record is the one left waiting.
    server.Freeze(true);
    BeginLogin();
    const std::int64_t askedInFrame = Time::Frame();
    EXPECT_FALSE(FinishLogin());
    EXPECT_GT(Time::Frame(), askedInFrame + 10) << "the frames must go on while the server is silent";
    server.Freeze(false);
    Play("close");

    for (const char* body : {"", "<html>Bad gateway</html>", R"({"code":"0","data":{"PlayerSaveD)"}) {
        Play("launch");
        FakeServer& garbled = FakeServer::Install();
        garbled.answer.body = body;
        Play("tap btnPlayGame");
        EXPECT_FALSE(FinishLogin());
        // Losing focus is a moment at which the game might upload. The last request must still be
        // the download, so the empty save was not sent.
        Play("focus off");
        EXPECT_EQ(garbled.requests.back().url, server.Address() + "/api/game/get_data");
        Play("expect chapterprogress_11\nclose");
    }

    // The real server still has the record, which shows that none of the failed attempts overwrote
    // it.
    ASSERT_TRUE(LogIn());
    Play("expect gold 350");
}

TEST_F(CloudSaveTest, ADeadServerIsNotReplacedByTheLocalStoreAndTheSaveIsKept) {
    UploadFromFirstDevice();
    server.Kill();
    // The device must report the failure instead of quietly playing on from a store of its own.
    EXPECT_FALSE(LogIn());
    Play("close\nexpect gold 350\nexpect chapterprogress_11 11105");
}

}  // namespace
}  // namespace bellhop
