#include "framework/events/EvtManager.h"
#include "framework/events/EvtName.h"
#include "framework/save/CloudRecord.h"
#include "framework/save/CloudSource.h"
#include "framework/save/DataUtils.h"
#include "framework/save/PlayerBaseData.h"
#include "framework/time/TimeUtils.h"
#include "playtest/driver/ScratchFolder.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

struct FakeCloud : CloudSource {
    void Download(const std::string&, Callback<bool, const std::string&>) override {}

    void Upload(const std::string&, const std::string& value, Callback<bool> done) override {
        uploads.push_back(value);
        done(true);
    }

    Ids List(IdList list) const override {
        switch (list) {
            case IdList::Chapters:
                return {"11", "12"};
            case IdList::ReachedChapters:
                return {"11"};
            default:
                return {"7", "8", "9"};
        }
    }

    std::map<int, int> ItemCounts() const override { return {{1, 3}, {2, 0}}; }
    bool OnFirstLevel() const override { return onFirstLevel; }

    std::vector<std::string> uploads;
    bool onFirstLevel = false;
};

class CloudRecordTest : public FrameworkTest {
protected:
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
    EXPECT_EQ(DataUtils::GetUpLoadData(false),
              "DataSaveTimeKey;77|rolename;Ann|gold;350|commonitem_1;3|upgradeitemlevel_7;1|upgradeitemlevel_8;3"
              "|chapterprogress_12;12103|giftcode_8;1|GuideItem_2;1|levelfailnum_11;2|comebackrecievdstatus_2;1");
    EXPECT_THAT(DataUtils::GetUpLoadData(true), testing::HasSubstr("|rolehead;4|"));
}

TEST_F(CloudRecordTest, MergesByTypeUnlessTheSaveIsNewer) {
    Preferences::SetString("DataSaveTimeKey", "100");
    Preferences::SetInt("energy", 4);
    CloudRecord::Merge("DataSaveTimeKey;99|gold;1");
    CloudRecord::Merge("DataSaveTimeKey;soon|gold;1");
    EXPECT_FALSE(Preferences::HasKey("gold"));

    CloudRecord::Merge("DataSaveTimeKey;100|gold;5|junk||yinsixieyi;1|diamonds;x|giftcode_A;1|rolename;a;b");
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
    EXPECT_EQ(Preferences::GetInt("diamonds", -1), 0);
    EXPECT_EQ(Preferences::GetString("giftcode_A"), "1");
    EXPECT_EQ(Preferences::GetString("rolename"), "a");
    EXPECT_EQ(Preferences::GetInt("energy"), 4);
    EXPECT_FALSE(Preferences::HasKey("yinsixieyi"));

    CloudRecord::Merge("DataSaveTimeKey;200|gold;6");
    EXPECT_EQ(Preferences::GetInt("gold"), 6);
    EXPECT_EQ(Preferences::GetString("DataSaveTimeKey"), "100");
}

TEST_F(CloudRecordTest, OnlyAJsonObjectCountsAsADownload) {
    struct Case {
        bool completed;
        std::string body;
        bool success;
        int gold;
    };
    const std::string record = R"("data":{"PlayerSaveData":"DataSaveTimeKey;1|gold;9"}})";
    const Case cases[] = {{false, R"({"code":"0",)" + record, false, 0},
                          {true, "", false, 0},
                          {true, "<html>", false, 0},
                          {true, "[1]", false, 0},
                          {true, std::string(100000, '['), false, 0},
                          {true, R"({"code":"0","data":7})", true, 0},
                          {true, R"({"code":"5",)" + record, true, 0},
                          {true, R"({"code":"0",)" + record, true, 9}};
    std::vector<bool> results;
    EvtManager::Instance().AddListener(EvtName::OnPlayerDataUpdated,
                                       {kUnowned, [&](const Args& args) { results.push_back(args.Get<bool>(0)); }});
    for (const Case& each : cases) {
        DataUtils::OnSyncEnd(each.completed, each.body);
        EXPECT_EQ(std::exchange(results, {}), std::vector{each.success}) << each.body.substr(0, 40);
        EXPECT_EQ(Preferences::GetInt("gold"), each.gold);
    }
}

TEST_F(CloudRecordTest, UploadsOnlyForABoundAccountInPlayAndPastTheFirstLevel) {
    LogIn(true);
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
    DataUtils::DeleteAll();
    DataUtils::SaveChangedToServer();
    EXPECT_EQ(cloud.uploads.size(), 1U);
}

TEST_F(CloudRecordTest, ARecordThatTheDiskCannotTakeIsNotUploadedUntilItCan) {
    const ScratchFolder profile;
    bool diskWorks = false;
    const Preferences disk(profile.Path(), [&](bool) { return diskWorks; });
    LogIn(true);
    DataUtils::InitCompontentsData();
    DataUtils::SaveData(true, "gold", 350);
    DataUtils::SaveChangedToServer();
    EXPECT_TRUE(cloud.uploads.empty());
    EXPECT_EQ(log.TakeErrors().size(), 1U);

    diskWorks = true;
    DataUtils::SaveChangedToServer();
    ASSERT_EQ(cloud.uploads.size(), 1U);
    EXPECT_THAT(cloud.uploads[0], testing::HasSubstr("|gold;350"));
}

TEST_F(CloudRecordTest, ClearingNeedsABoundAccountAndOutdatesEverySave) {
    std::vector<bool> results;
    for (const bool bound : {false, true}) {
        LogIn(bound);
        DataUtils::ClearData({kUnowned, [&](bool ok) { results.push_back(ok); }});
    }
    EXPECT_EQ(results, (std::vector{false, true}));
    EXPECT_THAT(cloud.uploads,
                testing::ElementsAre(fmt::format("DataSaveTimeKey;{}", TimeUtils::GetCurTimeStamp() + 100)));
}

}  // namespace
}  // namespace bellhop
