/*
 * Drives the start of the game from launch to play and checks what the player sees, what the host
 * is asked and what ends up in the save. The path runs through consent, the host's start, the
 * login buttons, the login itself and the download of the stored record, and the tests break it at
 * each of these points. Most are scripts for the driver; where a server's answer matters, a fake
 * or scripted backend is installed after the launch and before the tap that begins the login. The
 * closing test checks on its own how a long text is cut into pages.
 */
#include <fmt/format.h>

#include "app/wiring/StandIns.h"
#include "engine/net/Form.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/GamePlay.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/ServerBackData.h"
#include "level/progress/LevelCompontents.h"
#include "platform/boot/LoginActiveWin.h"
#include "platform/boot/ProTocolWin.h"
#include "platform/cloud/ApiPath.h"
#include "platform/cloud/HttpUtils.h"
#include "playtest/driver/Widgets.h"
#include "tests/support/FakeServer.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/ScriptedBackend.h"

namespace bellhop {
namespace {

class BootTest : public PlatformTest {
protected:
    /// Launches for a player who has consented and is verified, and waits for the login buttons.
    void LaunchToButtons() {
        // The consent flag and the host's ready answer must be set before the launch, since
        // start-up stops at either one otherwise.
        Play(R"(set yinsixieyi 1
                host isReadyLogin ok
                launch
                see btnPlayGame)");
    }

    // Searches the screen row by row in steps of 20 for a point over the link and taps the first
    // one found. A link smaller than a step in both directions could be missed. FAIL returns from
    // the function, which is why this returns void.
    void TapLink(std::string_view target) {
        Node& text = *FindNodes("SurePopWin/txtDes").at(0);
        for (float y = 0; y < kScreenSize.y; y += 20) {
            for (float x = 0; x < kScreenSize.x; x += 20) {
                if (text.Get<Label>()->LinkAt(text.ToLocal(Canvas::FromScreen({x, y}))) == target) {
                    driver.TapAt({x, y});
                    return;
                }
            }
        }
        FAIL() << "the consent has no link " << target;
    }

    static bool Started() { return GamePlay::Instance()->started; }

    /// The record of that account in the store, read while the game is closed.
    std::string StoredRecord(const std::string& openId) {
        // Opens the store file of the current profile directly, without the game. A reply that
        // cannot be parsed throws, while a missing record comes back as empty text.
        Backend backend(driver.Options().engine.profile / StandIns::kBackendFile, {});
        const Form read{{"open_id", openId}, {"key", "PlayerSaveData"}};
        const HttpRequest request{.method = HttpMethod::Post, .url = ApiPath::GetData, .body = EncodeForm(read)};
        return ServerBackData::Parse(backend.Handle(request, 0).body, "PlayerSaveData").value().data.value_or("");
    }

    static float BarFill() { return FindNodes("imgGress").at(0)->Get<Image>()->fill.amount; }
};

TEST_F(BootTest, AFirstStartAsksConsentAndRealNameAndASecondAsksNeither) {
    Play(R"(launch
            until SurePopWin
            tap SurePopWin/btnSure
            text btnPlayGame 微信登录
            tap btnQuickGame
            see HostRealName)");
    // The real-name question comes before any login at the host. Once it is answered, the player
    // has to tap the button again.
    EXPECT_TRUE(HostCalls("login").empty());
    Play(R"(tap HostRealName/btnOk
            tap btnQuickGame
            wait 1)");
    EXPECT_TRUE(Started());
    const std::string account = driver.Saved("account");
    EXPECT_FALSE(account.empty());

    // The account made by the quick start has to survive a later login through the host, so the
    // saved name is compared with the earlier one.
    Play(R"(launch
            tap btnPlayGame
            tap HostLogin/btnOk
            wait 1)");
    EXPECT_TRUE(Started());
    EXPECT_EQ(driver.Saved("account"), account);

    // After a login through the host, only that way in is offered.
    Play(R"(launch
            see btnPlayGame
            gone btnQuickGame 0)");
}

TEST_F(BootTest, StartUpStandsStillWhileConsentIsOpenAndForGoodOnceItIsRefused) {
    Play("launch\nuntil SurePopWin");
    // The bar is read while the consent window is open and compared exactly at the end, since it
    // must not move at all, neither while the pages are read nor after the refusal.
    const float fill = BarFill();
    TapLink("user");
    Play(R"(text ProTocolWin/txtTitle 用户协议
            tap ProTocolWin/btnClose
            gone ProTocolWin)");
    TapLink("yinsi");
    // The policy fills two pages: the back button is missing on the first, the next button on the
    // second, and going back brings the next button up again.
    Play(R"(text ProTocolWin/txtTitle 隐私政策
            gone btnLast 0
            tap btnNext
            gone btnNext
            tap btnLast
            see btnNext
            tap ProTocolWin/btnClose)");
    // An expect without a value demands that nothing is saved under that name, so a refusal must
    // not be recorded as an answer.
    Play(R"(tap SurePopWin/btnCancel
            wait 5
            gone btnPlayGame 0
            expect yinsixieyi)");
    EXPECT_EQ(BarFill(), fill);
}

TEST_F(BootTest, WithoutTheAgreementSettingNothingIsAskedOrRecorded) {
    UseSettings(R"({"showAgreement": false})");
    Play(R"(launch
            see btnPlayGame
            gone SurePopWin 0
            expect yinsixieyi)");
}

TEST_F(BootTest, AHostThatDoesNotStartEndsStartUp) {
    for (const char* outcome : {"fail", "garbage"}) {
        Play(fmt::format(R"(host init {}
                            launch
                            wait 5
                            text txtInit 初始化失败，请重试
                            gone SurePopWin 0)",
                         outcome));
    }
    // A host that never answers is neither a success nor a failure: the buttons simply do not
    // appear.
    Play(R"(host init silent
            launch
            wait 5
            gone btnPlayGame 0)");
}

TEST_F(BootTest, ALoginMayFailThreeTimes) {
    for (const bool fourthSucceeds : {false, true}) {
        LaunchToButtons();
        // A garbled answer and a cancelled login count as failures just like a plain one. After
        // each of the first three, btnPlayGame must come back or the next tap would find nothing;
        // the fourth attempt decides between play and the final message.
        for (const char* outcome : {"fail", "garbage", "cancel", fourthSucceeds ? "ok" : "fail"}) {
            Play(fmt::format("host login {}\ntap btnPlayGame\nwait 0.2\ngone btnQuickGame 0", outcome));
        }
        EXPECT_EQ(Started(), fourthSucceeds);
        if (!fourthSucceeds) {
            Play("text txtInit 网络好像开小差了，请检查重试\ngone btnPlayGame 0\nexpect account");
        }
    }
}

TEST_F(BootTest, TheButtonsStayAwayDuringALoginAndTheGameStartsOnce) {
    LaunchToButtons();
    Play("host login twice 2\ntap btnQuickGame");
    const auto buttonIsBack = [] { return !FindNodes("btnPlayGame").empty() || !FindNodes("btnQuickGame").empty(); };
    // WaitFor has to run out: neither button may show up at any moment of these 3 seconds, not
    // merely be absent at the end.
    EXPECT_FALSE(driver.WaitFor(buttonIsBack, 3));
    EXPECT_TRUE(Started());
    // The single query for pay orders stands for a single start of the game.
    EXPECT_EQ(HostCalls("queryPayOrderInfo").size(), 1U);
}

TEST_F(BootTest, ASlowFrameThatFillsTheBarStillBringsTheButtons) {
    Play("set yinsixieyi 1\nlaunch");
    // Each frame lasts a whole second, so the bar fills in a few large jumps. The check after the
    // loop allows no further waiting.
    for (int frame = 0; frame < 30; ++frame) {
        driver.SkipClock(1);
    }
    Play("see btnPlayGame 0");
}

TEST_F(BootTest, ADownloadThatTheStoreRefusesStopsTheBootAndWritesNothingOver) {
    Play("include saves/early\nhub\nfocus off\nwait 1");
    // The id is taken from the running game, and the game is closed before the store file is read.
    const std::string openId = HttpUtils::OpenId(PlayerBaseData::Instance().RoleId());
    driver.Close();
    const std::string record = StoredRecord(openId);
    // Makes sure that there is a record to lose; without it, the comparisons below would prove
    // nothing.
    ASSERT_THAT(record, testing::HasSubstr("chapterprogress_11;11104"));

    // The account on a new device, whose save is untouched but for the consent.
    UseASecondDevice();
    Play("host isReadyLogin ok\nlaunch\ntap SurePopWin/btnSure\nsee btnPlayGame\nclose");
    // Refusals, and records that the game cannot have written: a number, a text without a change stamp, and stamps that
    // no clock can have written.
    for (const char* refusal :
         {R"({"code":"1","message":"busy"})", R"({"code":"1","data":{"PlayerSaveData":""}})",
          R"({"code":"0","data":{"PlayerSaveData":12345}})", R"({"code":"0","data":{"PlayerSaveData":"gold;31337"}})",
          R"({"code":"0","data":{"PlayerSaveData":"DataSaveTimeKey;-1|gold;31337"}})",
          R"({"code":"0","data":{"PlayerSaveData":"DataSaveTimeKey;0|gold;31337"}})",
          R"({"code":"0","data":{"PlayerSaveData":"DataSaveTimeKey;9223372036854775807|gold;31337"}})"}) {
        SCOPED_TRACE(refusal);
        Play("launch\nsee btnPlayGame");
        ScriptedBackend::Install(driver.Options().engine.profile,
                                 [refusal](const HttpRequest& request) -> std::optional<HttpResponse> {
                                     // Only the download is scripted. An upload does not get this
                                     // refusal, so a device that wrongly sent its empty save could
                                     // still change the record, and the comparison after the close
                                     // would show it.
                                     if (request.url != ApiPath::GetData) {
                                         return std::nullopt;
                                     }
                                     return HttpResponse{.status = 200, .body = refusal};
                                 });
        // The five seconds give a mistaken start or upload time to happen.
        Play("tap btnPlayGame\ntext txtInit 网络好像开小差了，请检查重试\nwait 5");
        EXPECT_FALSE(Started());
        driver.Close();
        EXPECT_EQ(StoredRecord(openId), record);
    }
    // With the real answer back, the same device receives the record, so none of the refusals has
    // left it locked out.
    Play("hub\nexpect chapterprogress_11 11104\nexpect gold 180");
}

TEST_F(BootTest, ASaveThatNamesLevelsThatDoNotExistStillReachesPlayFromTheFurthestThatDo) {
    // Chapter 11 names no existing level, and 12105 is filed under chapter 13, where it must not
    // count. That leaves 12103 as the furthest level, and the side level falls back to 11501.
    Play(R"(allow-error is no level of
            set chapterprogress_11 99999999
            set chapterprogress_12 12103
            set chapterprogress_13 12105
            set spurlevel 99999999
            login guest
            until MainWin)");
    const LevelCompontents& progress = LevelCompontents::Instance();
    EXPECT_EQ(progress.CurLevel(), 12103);
    EXPECT_EQ(progress.CurSpurlevel(), 11501);
    EXPECT_EQ(progress.GetChapterProgress(11), 0);
    // What could not be read is left for a build that may know more levels.
    Play("expect chapterprogress_11 99999999\nexpect spurlevel 99999999");
}

TEST_F(BootTest, ARecordOfAbsurdValuesLeavesTheSaveAsItWasAndPlayGoesOn) {
    Play("set chapterprogress_11 11105\nset gold 350\nset signtime 20260304120000");
    LaunchToButtons();
    // The stamp is a believable time, so the record is not refused as a whole as in the test of
    // refused downloads. Each value has to be turned away by itself: an unknown level, negative
    // amounts, a text that is no date, and 99999999999 diamonds, which is more than an int holds.
    FakeServer::Install().answer.body =
        R"({"code":"0","data":{"PlayerSaveData":"DataSaveTimeKey;1900000000|chapterprogress_11;99999999|)"
        R"(gold;-5000|energy;-100|signtime;not-a-date|account;EVIL|diamonds;99999999999"}})";
    Play("tap btnPlayGame\ntap HostLogin/btnOk\nuntil MainWin");
    EXPECT_EQ(LevelCompontents::Instance().CurLevel(), 11105);
    Play(R"(expect chapterprogress_11 11105
            expect gold 350
            expect signtime 20260304120000
            expect diamonds)");
    // A record may not rename the account that downloaded it.
    EXPECT_NE(driver.Saved("account"), "EVIL");
}

TEST_F(BootTest, AHotelThatCannotLoadStopsTheStartWithWordsForThePlayer) {
    // A hotel that the tables have but whose prefab is missing, as in an installation that lost a file.
    files.Write("data/chapter.csv", WholeFile(ShippedDataFolder() / "chapter.csv") +
                                        "16,16120,20215,hotel_15,,\"5,5,6,40,50,50\",\"8.6,7,4.4,4.2\",\"0.8,0.8\",6,,,"
                                        "1101,\r\n");
    files.Write("data/hotels/Chapter16_level.csv", "16101,1,100,0,Gold,135,2,1,,,3,0,\r\n");
    // The progress points at level 16101, written just above, so that the start has to open the
    // missing hotel. The errors this logs are expected and must not fail the test.
    Play(R"(allow-error Level_16
            allow-error Chapter16
            allow-error could not be loaded
            set chapterprogress_16 16101)");
    LaunchToButtons();
    Play("tap btnQuickGame\ntext txtInit 酒店没能打开，请重新安装游戏");
}

// Lengths count UTF-16 units. With 309 characters in place, "a" makes 310 and still fits, while
// the b of "ab" moves to the next page. The last character takes two units, which would make 311,
// so it moves over whole and leaves a page of 309. An empty text still gives one empty page.
TEST(ProTocolWin, APageHolds310UnitsAndNoHalfCharacter) {
    std::string page;
    for (int i = 0; i < 309; ++i) {
        page += "字";
    }
    using Pages = std::vector<std::string>;
    EXPECT_EQ(ProTocolWin::Paginate(""), Pages{""});
    EXPECT_EQ(ProTocolWin::Paginate(page + "a"), Pages{page + "a"});
    EXPECT_EQ(ProTocolWin::Paginate(page + "ab"), (Pages{page + "a", "b"}));
    EXPECT_EQ(ProTocolWin::Paginate(page + "𠀀"), (Pages{page, "𠀀"}));
}

}  // namespace
}  // namespace bellhop
