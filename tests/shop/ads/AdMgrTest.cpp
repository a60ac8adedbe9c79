#include "framework/time/TimerMgr.h"
#include "shop/ads/AdMgr.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

class AdTest : public PlatformTest {
protected:
    AdTest() { Play("include saves/early"); }

    void Request(const std::string& placement) {
        AdMgr::Instance().ShowRewardAd(
            {kUnowned, [this, placement](bool ok) { results.push_back(placement + (ok ? " paid" : " failed")); }},
            placement);
    }

    using Results = std::vector<std::string>;
    Results results;
};

// A skipped video calls nothing back, so three requests leave three clicks but two results.
TEST_F(AdTest, OnlyAVideoThatIsWatchedToItsEndPaysEvenInAPausedLevel) {
    Play("login");
    TimerMgr::Instance().Pause();
    Request("skipped");
    Play("see HostVideo\ngone HostVideo/btnOk 0\ntap HostVideo/btnCancel\nwait 1");
    Request("broken");
    Play("tap HostVideo/btnFail\nsee *=视频播放失败");
    Request("watched");
    Play("tap HostVideo/btnOk\nwait 0.5\ngone AdLoadWin 0");
    EXPECT_EQ(results, (Results{"broken failed", "watched paid"}));
    EXPECT_EQ(Reports("ad_click").size(), 3U);
    EXPECT_EQ(Reports("ad_close").at(0).at("ad_close"), "skipped");
    EXPECT_EQ(HostCalls("reportVurroAdSceneShow"), std::vector<HostArguments>{{"watched"}});
}

// The refused request gets a message on the screen and no callback, not even a failure.
TEST_F(AdTest, ARefusedRequestLeavesTheRunningOneAlone) {
    Play("host playRewardVideo ok 2\nlogin");
    Request("first");
    Play("see AdLoadWin");
    Request("second");
    Play("see *=视频正在准备\nwait 3");
    EXPECT_EQ(results, Results{"first paid"});
    EXPECT_EQ(Reports("ad_show").at(0).at("ad_show"), "first");
}

TEST_F(AdTest, ASilentHostBlocksAPausedLevelForFiveSecondsOnlyAndALateRewardStillPays) {
    Play("host playRewardVideo silent\nlogin");
    TimerMgr::Instance().Pause();
    Request("unanswered");
    // Still blocked at 4.5 seconds and free within one more, which brackets the five. The next
    // answer comes after 8 seconds, when the block is long over, and comes twice, yet may pay only
    // once.
    Play("wait 4.5\nsee AdLoadWin 0\ngone AdLoadWin 1\nhost playRewardVideo twice 8");
    Request("late");
    Play("wait 9");
    EXPECT_EQ(results, Results{"late paid"});
}

TEST_F(AdTest, WithVideosOffARequestPaysAtOnce) {
    UseSettings(R"({"envVersion": "trial"})");
    Play("login");
    Request("");
    // The empty placement leaves just the space in front of the word; the analytics get "null" in
    // its place.
    EXPECT_EQ(results, Results{" paid"});
    EXPECT_TRUE(HostCalls("playRewardVideo").empty());
    EXPECT_EQ(Reports("ad_show").at(0).at("ad_show"), "null");
}

}  // namespace
}  // namespace bellhop
