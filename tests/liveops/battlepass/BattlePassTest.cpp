/*
 * Plays the battle pass by scripted touches and clock jumps, from the victory that unlocks it
 * through claims, purchases and level packs to the season's end and the next season. Scripts go in
 * through Play, and results are read back from saved keys, item counts, reports and the pass
 * singleton. Many tests load saves/season, where the pass stands at level 7, and change single
 * keys before the step that reads them. The free and gold claim lists hold one entry per level,
 * starting at level 0 and joined by '-', so level 7 means eight entries.
 */
#include <fmt/format.h>

#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/DataUtils.h"
#include "level/inventory/ItemId.h"
#include "liveops/battlepass/BattlePassCompontent.h"
#include "liveops/battlepass/PassLevelPack.h"
#include "platform/sdk/SDKMgr.h"
#include "playtest/driver/Widgets.h"
#include "shop/store/GoldTrack.h"
#include "tests/support/EventTest.h"

namespace bellhop {
namespace {

class BattlePassTest : public EventTest {
protected:
    static BattlePassCompontent& Pass() { return BattlePassCompontent::Instance(); }
    void OpenPass() { Play("hub\ntap MainWin/btnBattlePass\nuntil BattlePassWin\nwait 1"); }
};

TEST_F(BattlePassTest, AWholeSeasonWithTheGoldTrackAndLevelPacksLeadsIntoTheNext) {
    // The victory that unlocks the pass does not score.
    Play(R"(start-level 11116 5000
            play-level
            hub
            expect battlepassid 1
            expect battlepasslv 0
            expect battlepassscore 0
            start-level
            play-level
            hub
            expect battlepasslv 1
            text MainWin/txtBattlePassNum 2)");
    OpenPass();
    const int gold = Items().Gold();
    const int energyCap = Items().MaxEnergy();
    TapForReward("Cell#1/free/btnGet");
    TapForReward("Cell#2/free");
    // Cell#1 belongs to level 0, so at level 1 the third cell is still locked and answers with a
    // hint, as the gold cell does without the purchase. The second tap on Cell#1/free must pay
    // nothing, which the gold check below confirms.
    Play("tap Cell#1/free\ntap Cell#2/gold\nsee *=黄金券专属奖励\ntap Cell#3/free\nsee *=升到该等级即可领取");
    Play("expect battlepassfreegetlv 1-1\nexpect battlepassgoldgetlv 0-0");
    EXPECT_EQ(Items().Gold(), gold + 60);

    Play("tap BattlePassWin/btnGold");
    TapForReward("BattlePassGoldWin/btnBuy");
    // The purchase claims the first gold reward itself: the list goes from 0-0 to 1-0 without a
    // tap on a gold cell.
    Play("see GoldPaper/objOwned\ngone GoldPaper/btnGold 0\nexpect battlepassgoldgetlv 1-0");
    EXPECT_EQ(Items().MaxEnergy(), energyCap + 3);
    EXPECT_EQ(Items().GetItemNum(ItemId::FastDelivery), 1);

    // Three packs lift the pass from level 1 to 31, ten levels for each.
    for (int pack = 0; pack < 3; ++pack) {
        Play("tap BattlePassWin/btnBuyLv\ntap libao2/btnBuy\nwait 4");
    }
    Play("expect battlepasslv 31\ntap BattlePassWin/btnChest\ntext end/txtNum 2");
    TapForReward("end/btnBuy");
    Play("text end/txtNum 1\ntap BattlePassWin/btnClose\nhub");
    // Two free rewards and one gold reward are claimed by now, which fits 28 and 29 left of thirty
    // on each track. The last 1 is the chest that remains after one of two was opened.
    EXPECT_EQ(Pass().HasHowManyRewards(), 28 + 29 + 1);

    // The season ends in an idle hub. What is left pays once, and the privileges go.
    const int diamonds = Diamonds();
    // 1209600 seconds are 14 days, enough to pass the end of the season.
    Play("clock +1209600");
    Reach("BattlePassEndWin");
    TapForReward("BattlePassEndWin/btnYes");
    Play("hub\ngone MainWin/btnBattlePass 0");
    EXPECT_EQ(Diamonds() - diamonds, 52 + 230 + 5);
    EXPECT_EQ(Items().MaxEnergy(), energyCap);
    EXPECT_EQ(Items().GetItemNum(ItemId::FastDelivery), 0);

    // The finished season keeps its id 1 at first. A day later the pass is on id 2, with level,
    // score and both claim lists started afresh and the gold track for sale again.
    Play("set chapterprogress_11 11119\nhub\nexpect battlepassid 1\nclose\nclock +86400");
    OpenPass();
    Play(R"(see *=星夜通行证
            see GoldPaper/btnGold
            expect battlepassid 2
            expect battlepasslv 0
            expect battlepassfreegetlv 0
            expect battlepassgoldgetlv 0)");
}

TEST_F(BattlePassTest, FailuresCostPointsUnlessTheGoldTrackIsBought) {
    struct Case {
        int level, failures, bought, points;
    };
    // A count of failures that the cloud takes, or the largest that any save holds, costs no more than all.
    for (const Case& row : {Case{11119, 1, 0, 8},
                            {11119, 9, 0, 4},
                            {11119, 9, 1, 10},
                            {11120, 2, 0, 12},
                            {11120, 1'000'000'000, 0, 8},
                            {11119, Counts::kLargest, 0, 4}}) {
        // The victory of a row at the last level opens the next hotel, which the next row closes again.
        Play(fmt::format(
            "include saves/season\nset battlepassscore 0\nset chapterprogress_11 {}\nset chapterprogress_12 0\n"
            "set levelfailnum_11 {}\nset battlepasshasbuy {}\nlogin",
            row.level, row.failures, row.bought));
        SkipVictories(1);
        EXPECT_EQ(Pass().LastAddScore(), row.points) << row.level << " after " << row.failures;
    }
}

TEST_F(BattlePassTest, AVictoryRaisesOneLevelAtMostAndKeepsTheSurplus) {
    Play("include saves/season\nset battlepassscore 9\nset chapterprogress_11 11120\nlogin");
    SkipVictories(1);
    // The surplus of 19 stays as score instead of buying a further level. The claim list grows by
    // one open entry to nine, for levels 0 to 8, and the six claims made earlier stay.
    Play("expect battlepasslv 8\nexpect battlepassscore 19\nexpect battlepassfreegetlv 1-1-1-1-1-1-0-0-0");
    EXPECT_EQ(Reports("pass_levelup").at(0).at("left_days"), 9);
}

TEST_F(BattlePassTest, ALevelPackThatIsDeliveredAfterARestartStillGivesItsLevels) {
    // With this setting the purchase goes through but its result does not reach the game, so the
    // level is still 7 afterwards. The restart delivers it, and the three levels of libao1 make
    // 10.
    Play("include saves/season\nhost pay lost");
    OpenPass();
    Play("tap BattlePassWin/btnBuyLv\ntap libao1/btnBuy\nwait 2\nexpect battlepasslv 7");
    Play("restart\ntap SurePopWin/btnSure\nhub\nexpect battlepasslv 10");
}

TEST_F(BattlePassTest, LevelPacksAndVictoriesStopAtTheHighestLevelWhoseClaimListsAnotherDeviceTakes) {
    constexpr int highest = BattlePassCompontent::kHighestLevel;
    // One level below the top, a pack of three levels has room for one. The score of 999 would
    // also be enough to push a victory past the limit if nothing held it.
    Play(fmt::format("include saves/season\nset battlepasslv {}\nset battlepassscore 999\nlogin", highest - 1));
    OpenPass();
    Play(fmt::format("tap BattlePassWin/btnBuyLv\ntap libao1/btnBuy\nwait 2\nexpect battlepasslv {}", highest));
    SkipVictories(1);
    EXPECT_EQ(Pass().CurLv(), highest);
    const std::string goldClaims = DataUtils::GetStringData(PlayerPrefsKey::BattlePassGoldGetLv);
    // Level 0 has an entry too, hence highest + 1. With one character per entry and a '-' between
    // them, the text takes 2 * highest + 1 bytes, so raising the highest level also lengthens what
    // the cloud check has to accept.
    EXPECT_EQ(std::ranges::count(goldClaims, '-') + 1, highest + 1);
    EXPECT_LE(goldClaims.size(), CloudCheck::kLongTextBytes);
}

TEST_F(BattlePassTest, TheEndNoticeLeavesASeasonAloneThatHasBegunSince) {
    Play("include saves/season\nset battlepassfreegetlv 1-1-1-1-1-1-1-1");
    OpenPass();
    // The new season, id 2, has already begun when the notice appears. Confirming the notice must
    // therefore not pay out or clear anything by the current keys.
    Play(R"(clock +1209600
            until BattlePassEndWin
            expect battlepassid 2
            tap BattlePassEndWin/btnYes
            hub
            expect battlepassfreegetlv 0)");
}

TEST_F(BattlePassTest, ADamagedSaveIsRepairedAndItsSeasonStillEnds) {
    // The error about the missing end time is expected here and has to be allowed, or the log
    // entry would count against the test.
    Play(R"(include saves/season
            allow-error 通行证结束时间缺失
            set battelpassendtime soon
            set battlepassfreegetlv 1-x-0
            set battlepassgoldgetlv ?)");
    OpenPass();
    // The entry that is no number comes back as claimed, so damage cannot pay a reward twice, and
    // the list is filled up with zeros to the eight entries of level 7. The unreadable end time is
    // replaced by one that 14 days reach.
    Play("expect battlepassfreegetlv 1-1-0-0-0-0-0-0\nclock +1209600\nuntil BattlePassEndWin");

    // An id without a season and a negative level fall back to season 1 and level 0.
    Play("set battlepassid 77\nset battlepasslv -4");
    OpenPass();
    Play("expect battlepassid 1\nexpect battlepasslv 0");
}

TEST_F(BattlePassTest, TheGoldTrackIsOfferedAtLoginAndInTheStoreUntilItIsBought) {
    Play("include saves/season");
    Reach("BattlePassGoldWin");
    Play("hub\ntap MainWin/diamond/btnAdd\ntap StoreWin/StoreCell#0/btnBuy\nuntil BattlePassGoldWin");
    // A cancelled payment leaves the window open, so the next tap can buy from it without a new
    // way there.
    Play("host pay cancel\ntap BattlePassGoldWin/btnBuy\nwait 2\nexpect battlepasshasbuy 0\nhost pay ok");
    TapForReward("BattlePassGoldWin/btnBuy");
    Play("hub\nexpect battlepasshasbuy 1");
    EXPECT_FALSE(GoldTrack::Instance().OnSale());
}

TEST_F(BattlePassTest, TheListsButtonsLeadToPlacesOutOfView) {
    Play("include saves/season");
    OpenPass();
    // The left button returns to the player's own level: Cell#8 is level 7, as Cell#1 is level 0.
    // Without the gold track the chest's button leads to its offer.
    Play(R"(tap BattlePassWin/btnRightItem
            see Cell#16
            tap BattlePassWin/btnLeft
            see Cell#8
            tap BattlePassWin/btnChest
            tap end/btnBuy
            until BattlePassGoldWin)");
}

TEST_F(BattlePassTest, ReviewModeDoesNotOfferTheGoldTrack) {
    Play("include saves/season\nsettings review.json");
    OpenPass();
    Play("tap BattlePassWin/btnGold\nsee *=商店暂未开放\ngone BattlePassGoldWin 0\ntap BattlePassWin/btnClose");
}

TEST_F(BattlePassTest, APaymentThatArrivesWhileThePassIsLockedLeavesItsFirstSeasonUntouched) {
    StartAt(11116);
    // The payment callback is called directly, once for the gold track and once for a level pack,
    // so both arrive before the victory that unlocks the pass.
    for (const int product : {Pass().GoldStoreid(), PassLevelPack::At(0).storeId}) {
        SDKMgr::Instance().OnPayBack(true, product, 1, true, "");
    }
    EXPECT_EQ(driver.Saved("battlepassgoldgetlv"), "");
    // The gold row's own diamonds are shown, and no reward of the pass.
    Play("until DisplayItemWin\nwait 0.5");
    EXPECT_EQ(FindNodes("DisplayItemWin/txtNum").size(), 1U);
    EXPECT_EQ(TextAt("DisplayItemWin/txtNum"), "30");
    SkipVictories(1);
    // Neither payment may leave levels or claims behind for the season that this victory starts.
    Play("expect battlepasslv 0\nexpect battlepassfreegetlv 0\nexpect battlepassgoldgetlv 0");
}

TEST_F(BattlePassTest, GoldThatIsPaidAfterTheSeasonsEndLeavesNoPrivileges) {
    Play("include saves/season\nhost pay ok 5");
    OpenPass();
    // The payment takes 5 seconds, and the clock passes the season's end in between; waiting 7
    // outlasts it. The purchase is still recorded as bought, so that key alone does not prove that
    // the privileges are active.
    Play("tap BattlePassWin/btnGold\ntap BattlePassGoldWin/btnBuy\nclock +1209600\nwait 7\nexpect battlepasshasbuy 1");
    EXPECT_EQ(Items().GetItemNum(ItemId::FastDelivery), 0);
    EXPECT_EQ(Items().GetItemNum(ItemId::PassEnergy), 0);
}

TEST_F(BattlePassTest, ASeasonWithoutFeaturedRewardsHasNoButtonForThem) {
    // The field behind the two reward lists is left empty, and the button that jumps to such
    // rewards has to disappear with it.
    ReplaceRow("battlepass", R"(1,"bp_gold60,bp_gold60","bp_gold60,bp_gold60,bp_gold60",,14,1,pass_backdrop_1)");
    StartAt(11117);
    OpenPass();
    Play("see Cell#1/free/btnGet\ngone BattlePassWin/btnRightItem 0");
}

}  // namespace
}  // namespace bellhop
