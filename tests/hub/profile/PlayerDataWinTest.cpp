/*
 * Drives the player's profile window by taps and keys and checks names, avatars and frames. OpenAt
 * loads the early save afresh with the name Boss and a chosen level, so a test can call it again
 * to change what is unlocked. Results are checked both on screen and in the saved player data.
 */
#include <fmt/format.h>

#include "engine/controls/InputField.h"
#include "engine/ui/Image.h"
#include "framework/save/PlayerBaseData.h"
#include "tests/support/GameTest.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

namespace {

class PlayerDataWinTest : public GameTest {
protected:
    void OpenAt(int level) {
        Play(fmt::format("include saves/early\nset rolename Boss\nset chapterprogress_11 {}", level));
        Play("hub\ntap MainWin/btnHead\nuntil PlayerDataWin");
    }

    void Rename(std::string_view name) {
        // Twelve erasures empty the field, whose names here have four characters. An empty name
        // then needs no typing and is submitted by the enter key alone.
        Play("tap PlayerDataWin/inputName\nkey erase 12");
        if (!name.empty()) {
            Play(fmt::format("type {}", name));
        }
        Play("key enter\nwait 0.1");
    }

    static Node& RootOf(std::string_view window) { return WindowMgr::Instance().GetWindow(window)->Transform(); }
};

TEST_F(PlayerDataWinTest, KeepsAChineseNameAndRefusesBadOnesWithAMessage) {
    OpenAt(11104);
    Rename("海风掌柜");
    Play("expect rolename 海风掌柜");

    const std::pair<std::string_view, std::string_view> refused[] = {{"我是管理员呀", "不能使用的词"},
                                                                     {"甲|乙", "这个名字不能用"},
                                                                     {"a,b", "这个名字不能用"},
                                                                     {"", "这个名字不能用"}};
    for (const auto& [name, message] : refused) {
        SCOPED_TRACE(name);
        Rename(name);
        // Waiting for the message to go matters because three cases share one text: the next round
        // could otherwise see the message of the previous one. The old name must remain in the
        // save and return to the field.
        Play(fmt::format("see *={0} 1\ngone *={0}\nexpect rolename 海风掌柜", message));
        EXPECT_EQ(RootOf(WinName::PlayerData).Require<InputField>("content/inputName")->Text(), "海风掌柜");
    }
}

TEST_F(PlayerDataWinTest, WearsWhatIsUnlockedAndExplainsTheRest) {
    // The sixth avatar and the second frame come with winning the tenth level.
    OpenAt(11110);
    // Cells count from 0, so Cell#5 is the sixth avatar and Cell#1 the second frame. At 11110 the
    // tenth level is not yet won, so both taps leave the first avatar and frame in place.
    Play(R"(tap PlayerDataWin/Cell#5
            see *=通过海风小栈第10关后解锁 1
            tap PlayerDataWin/tglHeadBox
            tap PlayerDataWin/Cell#1)");
    EXPECT_EQ(PlayerBaseData::Instance().Headid(), 1);
    EXPECT_EQ(PlayerBaseData::Instance().HeadBoxId(), 101);

    OpenAt(11111);
    const Image& onButton = *RootOf(WinName::Main).Require<Image>("top/btnHead");
    Play("tap PlayerDataWin/Cell#5\nsee PlayerDataWin/Cell#5/objSelected");
    // Compares pointers: the main window's button and the profile window must show the very same
    // sprite.
    EXPECT_EQ(onButton.sprite, RootOf(WinName::PlayerData).Require<Image>("content/imgHead")->sprite);
    EXPECT_EQ(onButton.sprite->address, "avatar_6");
    Play(R"(tap PlayerDataWin/tglHeadBox
            gone PlayerDataWin/objSelected 1
            tap PlayerDataWin/Cell#1
            restart)");
    // Read after the restart, so the choices must have been saved.
    EXPECT_EQ(PlayerBaseData::Instance().Headid(), 6);
    EXPECT_EQ(PlayerBaseData::Instance().HeadBoxId(), 102);
}

}  // namespace

}  // namespace bellhop
