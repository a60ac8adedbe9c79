/*
 * Drives the settings window by script and checks what survives a restart, a visit to its pages or
 * a request to clear the data. Every test starts from the same early save, whose gold of 180 and
 * progress of 11104 show later whether the data was kept. Clearing goes through the server: the
 * device is wiped and the game quits only after the server grants it.
 */
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "framework/save/DataUtils.h"
#include "platform/cloud/ApiPath.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedBackend.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

class SetWinTest : public GameTest {
protected:
    SetWinTest() { Play("include saves/early"); }

    // Must be called with the hub showing, as the first tap is on the hub's settings button. The
    // request is sent only after the final confirmation.
    void AskToClearData() {
        Play(R"(
            tap MainWin/btnSet
            tap SetWin/btnClearData
            tap SetWin/btnClearDataNext
            tap SurePopWin/btnSure
        )");
    }
};

TEST_F(SetWinTest, SwitchesAndTheFirstVisitAreRemembered) {
    Play(R"(
        see MainWin/btnSet/red
        tap MainWin/btnSet
        gone MainWin/btnSet/red
        tap SetWin/btnMusic
        tap SetWin/btnTuiSong
        tap SetWin/btnTuiJie
        restart
        until MainWin
        gone MainWin/btnSet/red 0
        tap MainWin/btnSet
        see SetWin/objMusicClose
        see SetWin/objSoundOpen
        expect personalisedads 0
        expect tuisongkey 1
        tap SetWin/btnTuiSong
    )");
    // The first tap stored 1 and the restart kept it. The second tap takes the value back out of
    // the save.
    EXPECT_EQ(driver.Saved("tuisongkey"), "");
}

TEST_F(SetWinTest, ItsPagesLeadBackToTheHub) {
    // All three pages are opened in one run, so a page that left something over the hub would
    // block the next tap on btnSet.
    constexpr const char* kPages[] = {"tap SetWin/btnUserAgreement\nsee Host/content",
                                      "tap SetWin/btnPrivacyPolicy\nsee Host/content",
                                      "tap SetWin/btnShowExchange\ntap SetWin/objInputField\ntype a|b;c"};
    for (const char* page : kPages) {
        SCOPED_TRACE(page);
        Play(fmt::format("tap MainWin/btnSet\n{}\nhub\ngone Host/content 0", page));
    }
}

TEST_F(SetWinTest, ClearingDataWipesDeviceAndCloudAndQuits) {
    Play("until MainWin");
    // Puts a copy in the cloud first. If the clearing missed it, the later login could bring the
    // old gold back.
    DataUtils::SaveChangedToServer();
    AskToClearData();
    Play("see *=数据已清除");
    // Between the message and the quitting, input is already blocked, so nothing can be played or
    // saved on top of the wiped data.
    EXPECT_FALSE(WindowMgr::Instance().CanClick());
    EXPECT_FALSE(Application::Get().quitting);
    driver.Until([] { return Application::Get().quitting; }, "the game quits", 3);

    Play("close\nlaunch\nlogin\nuntil FightWin");
    EXPECT_NE(driver.Saved("gold"), "180");
}

TEST_F(SetWinTest, DataWhoseClearingTheStoreDoesNotGrantIsKept) {
    Play("until MainWin");
    // A reply cut short, an empty one, a JSON null and a proper refusal. The first contains code 0
    // and still must not count as a grant, because it does not parse.
    for (const char* answer : {R"({"code":"0")", "", "null", R"({"code":"1","message":"busy"})"}) {
        SCOPED_TRACE(answer);
        ScriptedBackend::Install(driver.Options().engine.profile, [answer](const HttpRequest& request) {
            // Only the save address gets the scripted body. The status stays 200, so the body
            // alone decides.
            return request.url == ApiPath::SaveData ? std::optional(HttpResponse{.status = 200, .body = answer})
                                                    : std::nullopt;
        });
        AskToClearData();
        Play("see *=清除失败\ntap SetWin/btnClose\nexpect chapterprogress_11 11104\nexpect gold 180");
        EXPECT_FALSE(Application::Get().quitting);
    }
}

TEST_F(SetWinTest, AGuestWhoseDataCannotBeClearedKeepsItAndPlaysOn) {
    Play("launch\nlogin guest");
    AskToClearData();
    Play("see *=清除失败\ntap SetWin/btnClose\nexpect chapterprogress_11 11104\nexpect gold 180");
}

}  // namespace
}  // namespace bellhop
