/*
 * Checks what the hotel tables hand out: numbers taken from level ids, a level row joined with its
 * guests and room service groups, sprite names, and speeds and scales. Apart from the id test,
 * each test calls Start before it asks Tables for anything. The test of bad rows then replaces
 * tables with SetTable before looking into them, and ends by collecting the errors that the
 * lookups logged.
 */
#include "framework/save/DataUtils.h"
#include "level/config/HotelConfigHepler.h"
#include "level/config/HotelIds.h"
#include "tests/support/LevelModelTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using HotelTablesTest = LevelModelTest;

// Main numbers are the last digits, so hotel 12 begins again at 1. Spur numbers gain 20 with each
// hotel: 13505 is the fifth of hotel 13, two hotels after 11, hence 2 * 20 + 5 = 45.
TEST(HotelIdsTest, MainNumbersRestartInEachHotelAndSpurNumbersRunOn) {
    EXPECT_EQ(HotelIds::MainNumber(11120), 20);
    EXPECT_EQ(HotelIds::MainNumber(12101), 1);
    EXPECT_EQ(HotelIds::SpurNumber(11520), 20);
    EXPECT_EQ(HotelIds::SpurNumber(12501), 21);
    EXPECT_EQ(HotelIds::SpurNumber(13505), 45);
}

TEST_F(HotelTablesTest, ALevelResolvesItsGuestsAndRoomServiceGroups) {
    Start();
    const LevelConf& level = *Tables().GetLevelConf(11101);

    ASSERT_EQ(level.GuestOrderDatas().size(), 4U);
    EXPECT_EQ(level.GuestOrderDatas()[1]->appearDelay, 1.5F);
    EXPECT_THAT(level.GuestOrderDatas()[2]->Path(), ElementsAre(OrderType::Arena, OrderType::Leave));
    ASSERT_EQ(level.FoodOrders().size(), 2U);
    EXPECT_THAT(level.FoodOrders()[0].foods, ElementsAre(11201, 11202));

    // An id without a row gives a null pointer, so callers must test it before they dereference it
    // as this test does above.
    EXPECT_EQ(Tables().GetLevelConf(11104), nullptr);
    EXPECT_EQ(Tables().GetHotelMainLevelCount(11), 3);
    EXPECT_EQ(Tables().GetSpurHotelCount(), 2);
}

TEST_F(HotelTablesTest, BadRowsAreReportedAndTheRestStaysUsable) {
    Start();
    // Three guest names and three groups, of which one each is bad. "a" is used twice and "nobody"
    // is dropped, which leaves two guests; the empty group in "1||2" is dropped too, which leaves
    // two groups.
    SetTable("Chapter12_level", {R"(12101,1,30,0,Gold,1,4,1,"a,nobody,a",1||2,0,0,)"});
    SetTable("Chapter12_customers", {"a,0,Lobby,0,0,,"});
    SetTable("Chapter12_installation", {R"(12001,0,"0,0",100,,,,"0,0",12101,,,,,0,0,,Room,3)"});

    const LevelConf& level = *Tables().GetLevelConf(12101);
    EXPECT_EQ(level.FoodOrders().size(), 2U);
    ASSERT_EQ(level.GuestOrderDatas().size(), 2U);
    // The unknown stop is skipped, and a guest without any stops still gets Leave as its whole
    // path.
    EXPECT_THAT(level.GuestOrderDatas()[0]->Path(), ElementsAre(OrderType::Leave));
    EXPECT_EQ(Tables().GetHotelInstallationConf(12002), nullptr);

    // ElementsAre also fixes the order of the messages. The last one comes from the lookup of
    // 12002 above, not from the rows.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("group is empty"), HasSubstr("Lobby"), HasSubstr("itinerary"),
                            HasSubstr("nobody"), HasSubstr("upgrade level"), "不存在设施：12002的配置"));
}

TEST_F(HotelTablesTest, ANeedsSpriteFollowsItsStopAndTheUpgradeLevels) {
    Start();
    // With level 2 saved for 11201, its PreOrder and BathHouse sprites end in "-2", while its
    // PostOrder sprite carries no level.
    DataUtils::SaveData(PlayerPrefsKey::UpgradeItemLevel, 11201, 2);
    const struct {
        int id;
        OrderType stop;
        const char* sprite;
    } cases[] = {
        {11001, OrderType::CheckIn, "key-11001"},         {11001, OrderType::CheckOut, "gold"},
        {11201, OrderType::PreOrder, "preorder-11201-2"}, {11201, OrderType::PostOrder, "postorder-11201"},
        {15820, OrderType::Arena, "food-15820"},          {11201, OrderType::Valet, "order-valet"},
        {14713, OrderType::BathHouse, "bubble"},          {11201, OrderType::BathHouse, "food-11201-2"},
        {1103, OrderType::Kitchen, "need-1103-2,1"},
    };
    for (const auto& [id, stop, sprite] : cases) {
        EXPECT_EQ(Tables().GetNeedResPath(id, stop), sprite);
    }
}

TEST_F(HotelTablesTest, EachActorReadsItsOwnSpeedAndScale) {
    Start();
    EXPECT_EQ(Tables().GetMoveSpeed(ActorType::Waiter), 7);
    EXPECT_EQ(Tables().GetMoveSpeed(ActorType::Receptionist), 6);
    EXPECT_EQ(Tables().GetMoveSpeed(ActorType::Taxi), 1);
    EXPECT_EQ(Tables().GetCharacterScale(ActorType::Guest), 0.9F);
    EXPECT_EQ(Tables().GetCharacterScale(ActorType::Chef), 1);
}

}  // namespace
}  // namespace bellhop
