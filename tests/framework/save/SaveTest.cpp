/*
 * Checks how saved values pass between the key catalogue, the store and the start of play. The
 * tests write through DataUtils, PlayerBaseData or Preferences and read the stored result back,
 * which pins both a key's text and its format. InitCompontentsData marks the start of play: it
 * runs the model loader, which is set just before it, and it changes how later writes are stamped.
 * DeleteAll undoes that as well as the data.
 */
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/StoredTimes.h"
#include "framework/time/TimeUtils.h"
#include "tests/framework/save/FakeCloud.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

namespace Key = PlayerPrefsKey;

using SaveTest = FrameworkTest;

TEST_F(SaveTest, EveryPerIdKeyLeadsBackToItsOwnCatalogueEntry) {
    EXPECT_EQ(Key::GetDataKeyDic().size(), 104);
    EXPECT_EQ(std::ranges::count(Key::GetDataKeyDic(), true, &DataKey::saveServer), 74);
    for (const DataKey& entry : Key::GetDataKeyDic()) {
        // The parameter has an underscore of its own, so GetDefKey must cut off all of "11_11101"
        // and not just its last part. Comparing addresses also catches two entries that lead to
        // one key.
        const std::string stored = Key::FormatSaveDataKey(entry.key, "11_11101");
        EXPECT_FALSE(Key::HasKey(stored));
        EXPECT_EQ(Key::GetDataKey(Key::GetDefKey(stored)), &entry);
    }
}

TEST_F(SaveTest, ValuesAreStoredAsTheirKeyDeclares) {
    DataUtils::SaveData(Key::UpgradeItemLevel, 3, "12");
    DataUtils::SaveData(Key::HeadHold, 3, 1);
    // "twelve" is no int, so the 12 from before stays and one error is logged.
    DataUtils::SaveData(Key::UpgradeItemLevel, 3, "twelve");
    EXPECT_EQ(Preferences::GetInt("upgradeitemlevel_3"), 12);
    EXPECT_EQ(Preferences::GetString("headhold_3"), "1");
    EXPECT_EQ(DataUtils::GetIntDataWithParam(Key::UpgradeItemLevel, 4, 1), 1);
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(SaveTest, OnlySyncedWritesDuringPlayStampTheChangeTime) {
    const auto stamp = [] { return DataUtils::GetStringData(DataUtils::dataSaveTimeKey); };
    DataUtils::SaveData(Key::LastOfflineTime, "20200101000000");
    EXPECT_EQ(stamp(), "");

    const FakeCloud cloud;
    std::string seenByModels;
    // The loader still sees the old offline time; the start of play replaces it with the current
    // clock only after the models have loaded.
    DataUtils::SetModelLoader({kUnowned, [&] { seenByModels = DataUtils::GetStringData(Key::LastOfflineTime); }});
    DataUtils::InitCompontentsData();
    EXPECT_EQ(seenByModels, "20200101000000");
    EXPECT_EQ(DataUtils::GetStringData(Key::LastOfflineTime), "20260305120000");

    const std::int64_t start = TimeUtils::GetCurTimeStamp();
    // Ten seconds pass, so a stamp still equal to start shows that neither the RoleHead write nor
    // the local one moved it. The CommonItem write then does.
    Frame(10);
    DataUtils::SaveData(Key::RoleHead, 2);
    DataUtils::LocalSaveIntData("gold", 2);
    EXPECT_EQ(stamp(), std::to_string(start));
    DataUtils::SaveData(Key::CommonItem, 1, 2);
    EXPECT_EQ(stamp(), std::to_string(start + 10));

    DataUtils::DeleteAll();
    DataUtils::SaveData(Key::GOLD, 1);
    EXPECT_EQ(stamp(), "");
}

TEST_F(SaveTest, APlatformNameCannotInjectKeysAndNeverReplacesASavedOne) {
    PlayerBaseData& player = PlayerBaseData::Instance();
    player.OnLogined({.userId = "u1", .userName = "小|gold;9"});
    EXPECT_EQ(DataUtils::GetStringData(Key::RoleName), "小gold9");
    player.OnLogined({.userId = "u2", .userName = "other"});
    EXPECT_EQ(player.Name(), "小gold9");
    EXPECT_EQ(player.RoleId(), "u2");

    DataUtils::DeleteAll();
    // Nothing is left of this name once both separators are dropped, so a name is generated.
    player.OnLogined({.userId = "u1", .userName = "|;"});
    EXPECT_THAT(player.Name(), testing::MatchesRegex("BOSS_[0-9]{11,12}"));
}

TEST_F(SaveTest, TheStartOfPlayTakesTheMergedNameAndWritesNoAvatar) {
    PlayerBaseData& player = PlayerBaseData::Instance();
    player.OnLogined();
    // Written straight to the store after the login, so InitData has to read the name again
    // instead of keeping the one it holds.
    DataUtils::LocalSaveStringData("rolename", "云端");
    player.InitData(1, 101);
    EXPECT_EQ(player.Name(), "云端");
    EXPECT_EQ(player.HeadBoxId(), 101);
    EXPECT_FALSE(DataUtils::HasKey(Key::RoleHeadBox));
    EXPECT_FALSE(player.RoleId().empty());
}

TEST_F(SaveTest, RenamingRefusesReservedCharactersAndTakenNames) {
    PlayerBaseData& player = PlayerBaseData::Instance();
    player.checkNameTaken = {kUnowned, [](std::string_view name, bool& taken) { taken = name == "Rival"; }};
    EXPECT_TRUE(player.ChangeName("rival"));
    // The first five fail on a reserved character, the last on the check above, which compares
    // case exactly and so let "rival" through.
    for (const char* name : {"a|b", "a;b", "a_b", "a,b", "a+b", "Rival"}) {
        EXPECT_FALSE(player.ChangeName(name)) << name;
    }
    EXPECT_EQ(DataUtils::GetStringData(Key::RoleName), "rival");
}

TEST_F(SaveTest, EveryStoredTimeSaysHowFarAheadItMayLieAndIsBroughtBackFromBeyondAtTheStartOfPlay) {
    for (const DataKey& entry : Key::GetDataKeyDic()) {
        if (entry.cloudValue == CloudValue::Time) {
            EXPECT_NE(StoredTimes::Find(entry.key), nullptr) << entry.key;
        }
    }
    EXPECT_EQ(StoredTimes::Find("signcount"), nullptr);

    // The clock reads 12:00; the fake's periods are an hour.
    struct Case {
        const char* key;
        const char* stored;
        const char* started;
    };
    // A time beyond its limit is cut back to that limit. signtime may not pass the clock, so 2050
    // becomes 12:00:00; energyupdatetime may lie one period ahead, so it becomes 13:00:00.
    // unlimitedenergyendtime, the near-namesake energyupdatetimes and text that is no date stay as
    // they are.
    const Case cases[] = {
        {"signtime", "20500101000000", "20260305120000"},
        {"TodayComplate_SignWin", "20260305120001", "20260305120000"},
        {"lastlogintime", "20260305115959", "20260305115959"},
        {"energyupdatetime", "20500101000000", "20260305130000"},
        {"hotelprofittime_11", "20260305125959", "20260305125959"},
        {"savingpotendtime", "20260306000000", "20260305130000"},
        {"upgradeitemtime_7", "20260306000000", "20260305130000"},
        {"receivedfreegifttime", "20260305130001", "20260305130000"},
        {"unlimitedenergyendtime", "20500101000000", "20500101000000"},
        {"energyupdatetimes", "20500101000000", "20500101000000"},
        {"signtime", "not-a-date", "not-a-date"},
    };
    for (const Case& time : cases) {
        SCOPED_TRACE(time.key);
        Preferences::SetString(time.key, time.stored);
        const FakeCloud cloud;
        DataUtils::SetModelLoader({kUnowned, [] {}});
        DataUtils::InitCompontentsData();
        EXPECT_EQ(Preferences::GetString(time.key), time.started);
        DataUtils::DeleteAll();
    }
}

}  // namespace
}  // namespace bellhop
