/*
 * Plays scripted runs of the game and checks which analytics events they leave behind, with which
 * fields. Some tests reach the state they need through the script and then call the manager
 * themselves, so that the arguments are known exactly; the reports are then read back by event
 * name in the order they were made. The level test also compares the calls made to the host
 * platform, and the attribution test reads the requests that arrive at a fake server. The last
 * test works on a log sink alone and looks only at file sizes.
 */
#include "engine/net/Form.h"
#include "framework/core/GameStartConfigs.h"
#include "level/inventory/ItemId.h"
#include "level/progress/LevelCompontents.h"
#include "platform/analytics/DataCollectMgr.h"
#include "platform/analytics/GuiYinMgr.h"
#include "platform/cloud/AESEncryption.h"
#include "standin/analytics/AnalyticsLog.h"
#include "tests/support/FakeServer.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

class AnalyticsTest : public PlatformTest {
protected:
    static DataCollectMgr& Analytics() { return DataCollectMgr::Instance(); }
};

// The two once-only events must stay at one report although login is reported twice, and only the
// earlier login may carry is_first true. The energy of 3 and the 17 diamonds are set before the
// launch, so user_set has to take them from the save.
TEST_F(AnalyticsTest, TheDeviceAndTheFirstLoginCountOnceAndTheSavedEnergyIsReported) {
    Play("set energy 3\nset diamonds 17\nlaunch");
    Analytics().CollectStats("login");
    Play("login\nrestart");
    EXPECT_EQ(Reports("new_device").size(), 1U);
    EXPECT_EQ(Reports("user_set_once").size(), 1U);
    const auto logins = Reports("login");
    ASSERT_EQ(logins.size(), 2U);
    ExpectHas(logins[0], R"({"is_first":true})");
    ExpectHas(logins[1], R"({"is_first":false})");
    ExpectHas(Reports("sdk_init").at(0), R"({"result":"True"})");
    ExpectHas(Reports("user_set").at(0), R"({"current_ph":3,"current_diamond":17})");
}

TEST_F(AnalyticsTest, ResourceAndPageEventsCarryTheSuperProperties) {
    Play("set gold 40\nlogin");
    // Two items come with a single amount, and the expected list names only gold, the item that
    // has one. The call reports a gain without making it: after_num is the balance of 40 as it
    // stands, not 40 + 5.
    Analytics().CollectResourceGet({ItemId::Gold, ItemId::Diamond}, {5}, "why", "how");
    ExpectHas(Reports("resource_get").back(), R"({"change_reason":"why","change_detail":"how","channel":"official",
        "tmp_coin":40,"stage_id":"11101",
        "resource_info":[{"after_num":40,"change_num":5,"item_id":"1001","item_type":"3"}]})");

    Analytics().CollectWin(WinStatus::AutoOpen, "SomeWin");
    ExpectHas(Reports("enter_page").back(), R"({"page_name":"SomeWin","open_way":"{0}_autoopen"})");
    // The seven seconds between opening and closing become the #duration of the stay event, whose
    // name is built from the page name.
    Play("wait 7");
    Analytics().CollectWin(WinStatus::SelfClose, "SomeWin");
    ExpectHas(Reports("stay_SomeWin").at(0), R"({"#duration":7})");
    ExpectHas(Reports("leave_page").back(), R"({"page_name":"SomeWin","#duration":1})");
}

TEST_F(AnalyticsTest, AnUpgradeChangesItsOwnEntryOfTheEquipment) {
    Play("login");
    // Each call sends a fresh probe event and reads the newest one, so the equipment before and
    // after the upgrade is obtained in the same way.
    const auto equipment = [this] {
        Analytics().CollectStats("probe");
        return Reports("probe").back().at("equipment_info");
    };
    JsonFields::Json expected = equipment();
    expected.at(0).at("equipment_level") = "3";
    Analytics().CollectSheBeiLv(std::stoi(expected.at(0).at("equipment_id").get<std::string>()), 3);
    // Comparing the whole list, not just the changed entry, also proves that no other piece of
    // equipment was touched.
    EXPECT_EQ(equipment().dump(), expected.dump());
    ExpectHas(Reports("equipment_levelup").at(0), R"({"after_level":3,"chapter_id":"11101"})");
}

TEST_F(AnalyticsTest, LevelsAreReportedToTheAnalyticsAndToThePlatform) {
    Play("set chapterprogress_11 11105\nlogin");
    LevelCompontents& level = LevelCompontents::Instance();
    level.StartFight();
    level.AddUesItem(static_cast<LevelItemType>(2));
    level.statistics.lostGuestCount = 4;
    level.failReason = FailCondition::LoseGuest;
    // One fight is ended three times, so the order matters: Quit comes first and alone is expected
    // with is_first true. Quit reports its own reason although failReason is set, Fail reports
    // failReason, and Win reports null.
    for (const LevelReport end : {LevelReport::Quit, LevelReport::Fail, LevelReport::Win}) {
        // The length is given in seconds and reported in milliseconds, 65 becoming 65000.
        Analytics().CollectLevelData(end, 65);
    }
    ExpectHas(Reports("enter_stage").at(0), R"({"is_first":true,"stage_type":"main","stage_id":11105})");
    const auto ends = Reports("finish_stage");
    ASSERT_EQ(ends.size(), 3U);
    ExpectHas(ends[0], R"({"is_first":true,"result":"fail","fail_reason":"玩家退出","duration":65000,
        "custom_lost":4,"props_list":["2"]})");
    ExpectHas(ends[1], R"({"is_first":false,"result":"fail","fail_reason":"LoseGuest"})");
    ExpectHas(ends[2], R"({"result":"win","fail_reason":null})");
    ExpectHas(Reports("user_set").back(), R"({"max_stage":"11-11105"})");
    EXPECT_EQ(HostCalls("reportVurroStartPlay"), std::vector<HostArguments>{{"11105"}});
    EXPECT_EQ(HostCalls("reportVurroEndPlay").at(0), (HostArguments{"11105", "3", "65000"}));
}

TEST_F(AnalyticsTest, AttributionSendsNothingUntilAnUploaderIsCalled) {
    UseSettings(R"({"ttUrl": "https://clue.example/x", "ttToken": "~token"})");
    LaunchBare();
    FakeServer& server = FakeServer::Install();
    GuiYinMgr& attribution = GuiYinMgr::Instance();
    // Neither call may send a request: CollectData does not upload even a purchase, and
    // UploadConversion passes over WatchAd.
    attribution.CollectData(GuiYinAction::Purchase, 6);
    attribution.UploadConversion(GuiYinAction::WatchAd, 0);
    EXPECT_TRUE(server.requests.empty());

    // The amount is sent in hundredths, so 6 becomes 600, here and in the clue below.
    attribution.UploadConversion(GuiYinAction::Purchase, 6);
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    ExpectHas(JsonFields::ParseObject(server.requests.at(0).body).value().at("actions").at(0),
              R"({"action_type":"PURCHASE","action_param":{"value":600},"trace":{"click_id":""}})");
    attribution.UploadClue(GuiYinAction::Purchase, 6);
    const HttpRequest& clue = server.requests.at(1);
    // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    ExpectHas(JsonFields::ParseObject(clue.body).value(), R"({"event_type":"2","props":{"pay_amount":600}})");
    auto query = DecodeForm(clue.url.substr(clue.url.find('?') + 1));
    // The signature covers the two values sorted as text, so "10" would come before "9", followed
    // by the token exactly as the settings give it. std::minmax returns references to its
    // arguments, so query has to outlive the pair.
    const auto [first, second] = std::minmax(query["timestamp"], query["nonce"]);
    EXPECT_EQ(query["signature"], AESEncryption::SHAEncryptor(first + second + "~token"));
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAcrossRuns) {
    constexpr std::uintmax_t kLimit = 2000;
    LaunchBare();
    const std::filesystem::path file = files.Path() / "events";
    // Every run opens a new sink on the same file and adds more than 300 bytes. Twenty runs write
    // over 6000 bytes against a limit of 2000, so the sink must count what earlier runs left.
    for (int run = 0; run < 20; ++run) {
        AnalyticsLog sink(file, kLimit);
        sink.Start("", "");
        sink.Track("event", {{"text", std::string(300, 'x')}});
        EXPECT_LE(std::filesystem::file_size(file), kLimit);
    }
    // The older events move to this second file, which has the same limit. file_size throws if it
    // does not exist, so this also proves that a changeover took place.
    EXPECT_LE(std::filesystem::file_size(files.Path() / "events.old"), kLimit);
}

}  // namespace
}  // namespace bellhop
