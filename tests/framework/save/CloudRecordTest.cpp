/*
 * Checks the record that carries a player's save to and from the cloud: how it is built, which
 * parts are merged into the device's preferences, and when it is uploaded. A record is a text of
 * key;value pairs joined by bars, and the time stamp under DataSaveTimeKey decides whether it may
 * be merged. Merge tests fill the preferences, merge a text and read the preferences back. Upload
 * tests look at what the fake cloud received, which depends on login, level and disk.
 */
#include "engine/core/Log.h"
#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/CloudCheck.h"
#include "framework/save/CloudRecord.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/save/ServerBackData.h"
#include "framework/time/TimeUtils.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/framework/save/FakeCloud.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

class CloudRecordTest : public FrameworkTest {
protected:
    // Replaces the whole user info, so fields not named here go back to their defaults.
    static void LogIn(bool bound) { PlayerBaseData::Instance().userInfo = {.userId = "me", .bindStatus = bound}; }

    FakeCloud cloud;
};

TEST_F(CloudRecordTest, ExpandsEachKeyByItsRuleInCatalogueOrder) {
    for (const auto& [key, value] : {std::pair{"gold", 350},
                                     {"rolehead", 4},
                                     {"upgradeitemlevel_7", 0},
                                     {"upgradeitemlevel_8", 3},
                                     {"chapterprogress_12", 12103},
                                     {"chapterprogress_13", 13101},
                                     {"GuideItem_2", 5},
                                     {"levelfailnum_11", 2},
                                     {"levelfailnum_12", 6},
                                     {"comebackrecievdstatus_2", 1}}) {
        Preferences::SetInt(key, value);
    }
    for (const auto& [key, value] : {std::pair{"DataSaveTimeKey", "77"},
                                     {"rolename", "Ann"},
                                     {"giftcode_7", ""},
                                     {"giftcode_8", "used"},
                                     {"headhold", "1"},
                                     {"headhold_7", "1"}}) {
        Preferences::SetString(key, value);
    }
    // Each family of keys has its own rule. Level 0 of an upgrade item is sent as 1, a used gift
    // code and a guide item shrink to 1, and an empty gift code is left out, as are chapter 13 and
    // the six failures of level 12. The entry commonitem_1;3 appears although the test stores no
    // such key.
    EXPECT_EQ(DataUtils::GetUpLoadData(false),
              "DataSaveTimeKey;77|rolename;Ann|gold;350|commonitem_1;3|upgradeitemlevel_7;1|upgradeitemlevel_8;3"
              "|chapterprogress_12;12103|giftcode_8;1|GuideItem_2;1|levelfailnum_11;2|comebackrecievdstatus_2;1");
    // The flag adds entries such as rolehead, which is stored as 4 but left out of the text above.
    EXPECT_THAT(DataUtils::GetUpLoadData(true), testing::HasSubstr("|rolehead;4|"));
}

TEST_F(CloudRecordTest, MergesByTypeUnlessTheSaveIsNewer) {
    Preferences::SetString("DataSaveTimeKey", "100");
    Preferences::SetInt("energy", 4);
    // Stamp 99 is older than the device's 100 and "soon" is no stamp, so neither record may bring
    // its gold.
    CloudRecord::Merge("DataSaveTimeKey;99|gold;1");
    CloudRecord::Merge("DataSaveTimeKey;soon|gold;1");
    EXPECT_FALSE(Preferences::HasKey("gold"));

    // An equal stamp is enough for merging. Broken pairs are skipped without harming the rest, a
    // value ends at its second semicolon, so the name becomes "a", and a key that the record
    // doesn't mention, like energy, keeps its value.
    CloudRecord::Merge("DataSaveTimeKey;100|gold;5|junk||yinsixieyi;1|diamonds;x|giftcode_7;1|rolename;a;b");
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    EXPECT_FALSE(Preferences::HasKey("diamonds"));
    EXPECT_EQ(Preferences::GetString("giftcode_7"), "1");
    EXPECT_EQ(Preferences::GetString("rolename"), "a");
    EXPECT_EQ(Preferences::GetInt("energy"), 4);
    EXPECT_FALSE(Preferences::HasKey("yinsixieyi"));

    CloudRecord::Merge("DataSaveTimeKey;200|gold;6");
    EXPECT_EQ(Preferences::GetInt("gold"), 6);
    // Merging a newer record does not move the device's own stamp, which stays at 100 and not 200.
    EXPECT_EQ(Preferences::GetString("DataSaveTimeKey"), "100");
}

TEST_F(CloudRecordTest, TheStampCountsWhereverItStandsAndARecordWithoutOneCannotBeRead) {
    Preferences::SetString("DataSaveTimeKey", "100");
    Preferences::SetInt("gold", 7);
    struct Case {
        const char* record;
        bool readable;
    };
    // The stamp has to be found before anything is merged, or gold placed in front of an old stamp
    // would slip in. With the stamps 200 and 50 the record counts as older than 100, and one
    // unreadable stamp makes the whole record unreadable.
    for (const Case older : {Case{"gold;31337|DataSaveTimeKey;1", true}, Case{"gold;31337", false},
                             Case{"gold;31337|DataSaveTimeKey;", false}, Case{"12345", false},
                             Case{"DataSaveTimeKey;200|gold;31337|DataSaveTimeKey;50", true},
                             Case{"DataSaveTimeKey;200|DataSaveTimeKey;x|gold;1", false}}) {
        EXPECT_EQ(CloudRecord::Merge(older.record), older.readable) << older.record;
        EXPECT_EQ(Preferences::GetInt("gold"), 7) << older.record;
    }
    EXPECT_TRUE(CloudRecord::Merge("gold;9|DataSaveTimeKey;100"));
    EXPECT_EQ(Preferences::GetInt("gold"), 9);
    // An empty text is not a fault, unlike a text that has pairs but no stamp.
    EXPECT_TRUE(CloudRecord::Merge("")) << "an account that has stored nothing";

    DataUtils::DeleteAll();
    EXPECT_FALSE(CloudRecord::Merge("gold;31337"));
    EXPECT_FALSE(Preferences::HasKey("gold")) << "not even a new device takes a record without a stamp";
}

TEST_F(CloudRecordTest, APairIsMergedOnlyWhereTheGameCanHoldItAndTheDeviceKeepsItsOwnValueElse) {
    struct Case {
        std::string key;
        std::string value;
        bool merged;
    };
    const std::string longName(CloudCheck::kShortTextBytes + 1, 'a');
    // Many rows come in pairs on either side of a limit: 2147483647 is merged and 2147483648 is
    // not, and a guide text may fill kLongTextBytes but not exceed it by one. A time may be empty
    // but not have a month 13. A numbered key needs a number that the game knows, so commonitem_7
    // passes while commonitem_99 and a bare commonitem fail.
    const Case cases[] = {
        {"gold", "350", true},
        {"gold", "-5000", false},
        {"energy", "-100", false},
        {"diamonds", "2147483648", false},
        {"diamonds", "99999999999", false},
        {"diamonds", "2147483647", true},
        {"diamonds", "1000000001", true},
        {"oneYuanRelive", "1", true},
        {"oneYuanRelive", "2", false},
        {"signtime", "20260305120000", true},
        {"signtime", "", true},
        {"signtime", "not-a-date", false},
        {"signtime", "20261305120000", false},
        {"signtime", "99991231235959", false},
        {"signtime", "19700101000000", false},
        {"rolename", "安娜", true},
        {"rolename", longName, false},
        {"rolename", "\xff\xfe", false},
        {"rolename", "a\tb", false},
        {"guide", std::string(CloudCheck::kLongTextBytes, '1'), true},
        {"guide", std::string(CloudCheck::kLongTextBytes + 1, '1'), false},
        {"giftcode_7", "1", true},
        {"giftcode_7", "2", false},
        {"giftcode_8", "1", false},
        {"commonitem_7", "4", true},
        {"commonitem_99", "4", false},
        {"commonitem_", "4", false},
        {"commonitem", "4", false},
        {"gold_7", "4", false},
        {"chapterprogress_11", "11105", true},
        {"chapterprogress_11", "99999999", false},
        {"headhold_7", "1", false},
        {"account", "EVIL", false},
        {"firstrecharge_7", "1", false},
        {"mailreceiving_7_me", "1", false},
        {"rolehead", "3", false},
    };
    for (const Case& each : cases) {
        // Numbered keys are looked up by their family, so even commonitem_99 finds a catalogue
        // entry. That entry tells whether the value is kept as an integer or as text.
        const DataKey* catalogued = PlayerPrefsKey::GetDataKey(PlayerPrefsKey::GetDefKey(each.key));
        ASSERT_TRUE(catalogued) << each.key;
        const bool isInt = catalogued->localSaveType == SaveType::Int;
        const auto stored = [&] {
            return isInt ? std::to_string(Preferences::GetInt(each.key)) : Preferences::GetString(each.key);
        };
        // The device starts with 6 or "kept", which differ from the values offered in the table,
        // so a merged pair cannot be mistaken for a refused one.
        isInt ? Preferences::SetInt(each.key, 6) : Preferences::SetString(each.key, "kept");
        const std::string before = stored();
        // The device has no stamp of its own here, so stamp 1 is enough and only the pair itself
        // decides the outcome.
        CloudRecord::Merge(fmt::format("DataSaveTimeKey;1|{};{}", each.key, each.value));
        EXPECT_EQ(stored(), each.merged ? each.value : before) << each.key << ";" << each.value.substr(0, 20);
    }
}

// Ties three properties of a catalogue entry together. A new key marked saveServer also needs a
// cloudValue other than NotMerged, and a key that isn't saved to the server must stay NotMerged.
// HeadHold is the one exception.
TEST_F(CloudRecordTest, EveryKeyOfTheRecordSaysWhatItsValueMustBeAndNoOtherKeyIsMerged) {
    // The owned avatars are stamped when they change, yet the record has never carried them.
    for (const DataKey& key : PlayerPrefsKey::GetDataKeyDic()) {
        EXPECT_EQ(key.InRecord(), key.saveServer && key.key != PlayerPrefsKey::HeadHold.key) << key.key;
        EXPECT_EQ(key.InRecord(), key.cloudValue != CloudValue::NotMerged) << key.key;
    }
}

TEST_F(CloudRecordTest, TheLogNamesEachRefusedKeyAndWhyButAJunkRecordCannotFloodIt) {
    // This capture hides the fixture's member of the same name, so the checks below read only what
    // is logged from here on.
    LogCapture log;
    CloudRecord::Merge("DataSaveTimeKey;1|gold;-5|diamonds;2147483648|energy;1e3|account;EVIL|signtime;soon");
    EXPECT_TRUE(log.Contains("gold is not merged: it is below zero"));
    EXPECT_TRUE(log.Contains("diamonds is not merged: it is above 2147483647"));
    EXPECT_TRUE(log.Contains("energy is not merged: it is no integer that the game can hold"));
    EXPECT_TRUE(log.Contains("account is not merged: only the device keeps it"));
    EXPECT_TRUE(log.Contains("signtime is not merged: it is no time"));

    std::string junk = "DataSaveTimeKey;1";
    for (int i = 0; i < 1000; ++i) {
        junk += fmt::format("|{}{};1", std::string(100, 'x'), i);
    }
    LogCapture flood;
    CloudRecord::Merge(junk);
    EXPECT_LT(flood.Lines().size(), 30U);
    // Of the 1000 unknown pairs 20 are named one by one and the other 980 are summed up, which
    // keeps the log short however long the record is.
    EXPECT_TRUE(flood.Contains("980 more pairs"));
}

TEST_F(CloudRecordTest, OnlyAGrantedReadCountsAsADownloadAndOnlyOneWithoutARecordAsANewPlayer) {
    struct Case {
        bool completed;
        std::string body;
        bool success;
        int gold;
    };
    // This is the tail of a reply, closing brace included, so it is put after an opening such as
    // {"code":"0", to make a whole object.
    const std::string record = R"("data":{"PlayerSaveData":"DataSaveTimeKey;1|gold;9"}})";
    // The filler alone has the maximum length, so the text in front of it pushes the value over
    // the limit. Its gold of 8 would show up if the record were merged anyway.
    const std::string tooLong = "DataSaveTimeKey;1|gold;8|rolename;" + std::string(ServerBackData::MaxValueBytes, 'x');
    // Success needs a completed request and an object whose code is the text "0", so an absent
    // code or the number 1 fails. The record may be absent, null or empty, but any other type
    // makes the download fail. The 100000 open brackets have to come back as a failed download
    // too, however deep the nesting.
    const Case cases[] = {{false, R"({"code":"0",)" + record, false, 0},
                          {true, "", false, 0},
                          {true, "<html>", false, 0},
                          {true, "[1]", false, 0},
                          {true, std::string(100000, '['), false, 0},
                          {true, R"({"code":"1","message":"busy"})", false, 0},
                          {true, R"({"code":"5",)" + record, false, 0},
                          {true, R"({"data":{"PlayerSaveData":"DataSaveTimeKey;1|gold;9"}})", false, 0},
                          {true, R"({"code":1,)" + record, false, 0},
                          {true, R"({"code":"0","data":{"PlayerSaveData":")" + tooLong + R"("}})", false, 0},
                          {true, R"({"code":"0","data":7})", false, 0},
                          {true, R"({"code":"0","data":{"PlayerSaveData":{"gold":9}}})", false, 0},
                          {true, R"({"code":"0","data":{"PlayerSaveData":true}})", false, 0},
                          {true, R"({"code":"0"})", true, 0},
                          {true, R"({"code":"0","data":{"PlayerSaveData":null}})", true, 0},
                          {true, R"({"code":"0","data":{"PlayerSaveData":""}})", true, 0},
                          {true, R"({"code":"0",)" + record, true, 9}};
    std::vector<bool> results;
    EvtManager::Instance().AddListener(EvtName::OnPlayerDataUpdated,
                                       {kUnowned, [&](const Args& args) { results.push_back(args.Get<bool>(0)); }});
    for (const Case& each : cases) {
        DataUtils::OnSyncEnd(each.completed, each.body);
        // Taking the results out empties the list for the next round, so each call must raise
        // exactly one event. Preferences carry over between rounds, which is why the only case
        // that brings gold stands last.
        EXPECT_EQ(std::exchange(results, {}), std::vector{each.success}) << each.body.substr(0, 40);
        EXPECT_EQ(Preferences::GetInt("gold"), each.gold);
    }
}

TEST_F(CloudRecordTest, UploadsOnlyForABoundAccountInPlayAndPastTheFirstLevel) {
    LogIn(true);
    // Each of the first three attempts breaks one condition: the data is not initialised, the
    // player is on the first level, or the account is not bound. None of them may upload.
    DataUtils::SaveChangedToServer();
    DataUtils::InitCompontentsData();
    cloud.onFirstLevel = true;
    DataUtils::SaveChangedToServer();
    cloud.onFirstLevel = false;
    LogIn(false);
    DataUtils::SaveChangedToServer();
    EXPECT_TRUE(cloud.uploads.empty());

    LogIn(true);
    DataUtils::SaveChangedToServer();
    // Deleting everything takes the player out of the state in which saves are sent, so the second
    // attempt leaves the count at one.
    DataUtils::DeleteAll();
    DataUtils::SaveChangedToServer();
    EXPECT_EQ(cloud.uploads.size(), 1U);
}

TEST_F(CloudRecordTest, ARecordThatTheDiskCannotTakeIsNotUploadedUntilItCan) {
    const ScratchFolder profile;
    bool diskWorks = false;
    // The callback reads diskWorks each time it is asked, so the test can let the same disk
    // recover later. The flag is declared first because the callback refers to it.
    const Preferences disk(profile.Path(), [&](bool) {
        return diskWorks ? Preferences::DiskAnswer::Takes : Preferences::DiskAnswer::Refuses;
    });
    LogIn(true);
    DataUtils::InitCompontentsData();
    DataUtils::SaveData(true, "gold", 350);
    // The change cannot be written, so it is reported once and kept from the cloud, which would
    // otherwise hold a state that the device itself has not saved.
    DataUtils::SaveChangedToServer();
    EXPECT_TRUE(cloud.uploads.empty());
    EXPECT_EQ(log.TakeErrors().size(), 1U);

    diskWorks = true;
    // There is no new SaveData before this attempt. The change of gold must still be pending from
    // the refused one, and it goes out once the disk takes it.
    DataUtils::SaveChangedToServer();
    ASSERT_EQ(cloud.uploads.size(), 1U);
    EXPECT_THAT(cloud.uploads[0], testing::HasSubstr("|gold;350"));
}

TEST_F(CloudRecordTest, ClearingNeedsABoundAccountAndOutdatesEverySave) {
    std::vector<bool> results;
    // Without a bound account the callback gets false and nothing is sent, so the single upload
    // below belongs to the second round.
    for (const bool bound : {false, true}) {
        LogIn(bound);
        DataUtils::ClearData({kUnowned, [&](bool ok) { results.push_back(ok); }});
    }
    EXPECT_EQ(results, (std::vector{false, true}));
    // The record holds only a stamp, set 100 ahead of the clock. If the time is 1000 it is 1100,
    // which is newer than a save stamped now. The expected text is built after the call, so the
    // clock must not move in between.
    EXPECT_THAT(cloud.uploads,
                testing::ElementsAre(fmt::format("DataSaveTimeKey;{}", TimeUtils::GetCurTimeStamp() + 100)));
}

}  // namespace
}  // namespace bellhop
