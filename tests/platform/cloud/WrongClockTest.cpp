#include <filesystem>
#include <string>

#include "app/wiring/StandIns.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "standin/backend/LocalTransport.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PlatformTest.h"

namespace bellhop {
namespace {

/// A day within the years that the game takes from a server, and far ahead of the honest clock.
constexpr std::string_view kAheadDate = "Sat, 01 Jan 2050 00:00:00 GMT";
constexpr std::string_view kAheadYear = "2050";
constexpr double kEnergyMinutes = 20;
constexpr double kPotOpenMinutes = 4320;
constexpr double kPotCycleMinutes = 4320 + 1440;

/// Each stored time that a start writes, with how far ahead of the clock it may truly lie, in seconds.
struct Bounded {
    const char* key;
    double ahead;
};
constexpr Bounded kWrittenAtStart[] = {
    {"lastlogintime", 0},
    {"lastofflinetime", 0},
    {"energyupdatetime", kEnergyMinutes* kSecondsPerMinute},
    {"todaytasknexttime", kSecondsPerDay},
    {"savingpotendtime", kPotOpenMinutes* kSecondsPerMinute},
    {"savingpotnexttime", kPotCycleMinutes* kSecondsPerMinute},
};

/// Two devices of one account that start against the stand-in backend, whose clock or date can be wrong.
class WrongClockTest : public PlatformTest {
protected:
    WrongClockTest() {
        Play("include saves/middle\nset energy 3");
        first_ = driver.Options().engine.profile;
    }

    /// From the next launch the server's date says `date`; none leaves out the header, as a server that gives no time.
    void ServerDate(std::optional<std::string> date) {
        driver.onLaunch = [date] {
            StandIns::Instance().Backend()->answered = [date](const HttpRequest& request, HttpResponse& response) {
                if (request.method != HttpMethod::Get || request.url != "/") {
                    return;
                }
                if (date) {
                    response.headers["date"] = *date;
                } else {
                    response.headers.erase("date");
                }
            };
        };
    }

    /// Back to the first device, with what the backend holds now.
    void BackToFirstDevice() {
        const std::filesystem::path second = driver.Options().engine.profile;
        driver.Close();
        for (const char* file : {StandIns::kBackendFile, StandIns::kHostFile}) {
            std::filesystem::copy(second / file, first_ / file, std::filesystem::copy_options::overwrite_existing);
        }
        driver.Options().engine.profile = first_;
    }

    static void ExpectWrittenIn(std::string_view year) {
        for (const Bounded& time : kWrittenAtStart) {
            EXPECT_TRUE(DataUtils::GetStringData(time.key).starts_with(year)) << time.key;
        }
        EXPECT_GE(std::stoll(DataUtils::GetStringData(DataUtils::dataSaveTimeKey)), DateTime(2049, 12, 31).ToUnix());
    }

    /// Every time that the start wrote lies no further ahead than it can truly be.
    static void ExpectTrueTimes() {
        const DateTime now = TimeUtils::GetCurrentTime();
        for (const Bounded& time : kWrittenAtStart) {
            const std::optional<DateTime> stored = TimeUtils::TryParse(DataUtils::GetStringData(time.key));
            ASSERT_TRUE(stored) << time.key;
            EXPECT_LE(*stored - now, time.ahead) << time.key << " " << stored->ToString();
        }
        EXPECT_LE(std::stoll(DataUtils::GetStringData(DataUtils::dataSaveTimeKey)), TimeUtils::GetCurTimeStamp());
    }

    /// Energy comes back by the table's period, not a quarter of a century later.
    void ExpectEnergyRefills() {
        Play("expect energy 4");
        driver.Wait(kEnergyMinutes * kSecondsPerMinute + 2);
        Play("expect energy 5");
    }

    std::filesystem::path first_;
};

TEST_F(WrongClockTest, AServerDatedYearsAheadHoldsNoTimerAndTheOtherDevicesNewerRecordIsTaken) {
    ServerDate(std::string(kAheadDate));
    Play("hub");
    ExpectWrittenIn(kAheadYear);
    DataUtils::SaveData(PlayerPrefsKey::DIAMONDS, 300);
    DataUtils::SaveData(PlayerPrefsKey::SIGNCOUNT, 1);
    Play("focus off\nwait 1");

    ServerDate(std::nullopt);
    driver.onLaunch = nullptr;
    UseASecondDevice();
    Play("hub");
    ExpectTrueTimes();
    DataUtils::SaveData(PlayerPrefsKey::DIAMONDS, 305);
    DataUtils::SaveData(PlayerPrefsKey::SIGNCOUNT, 2);
    Play("focus off\nwait 1");

    BackToFirstDevice();
    driver.SkipClock(kSecondsPerMinute);
    Play("hub\nexpect diamonds 305\nexpect signcount 2");
    ExpectTrueTimes();
    ExpectEnergyRefills();
    // The first device's own upload and the next start keep the other's progress.
    Play("focus off\nwait 1\nclose\nhub\nexpect diamonds 305\nexpect signcount 2");
}

TEST_F(WrongClockTest, ADeviceClockSetAheadAndBackWhereNoServerGivesTheTimeHoldsNoTimer) {
    ServerDate(std::nullopt);
    const double honest = driver.Options().engine.unixTime;
    driver.Options().engine.unixTime = static_cast<double>(DateTime(2050, 1, 1).ToUnix());
    Play("hub");
    ExpectWrittenIn(kAheadYear);
    Play("close");

    driver.Options().engine.unixTime = honest + kSecondsPerDay;
    Play("hub");
    ExpectTrueTimes();
    ExpectEnergyRefills();
}

TEST_F(WrongClockTest, TheNextFreeGiftThatTheDaysLastClaimPutsAfterTomorrowsFirstWaitIsKept) {
    // The chain's first gift waits half an hour from midnight, so the last claim at 00:10 makes the next gift due in a
    // day and twenty minutes.
    constexpr std::string_view kShippedChain = "1056,\"3,0|";
    std::string global = WholeFile(ShippedDataFolder() / "global.csv");
    const std::size_t chain = global.find(kShippedChain);
    ASSERT_NE(chain, std::string::npos);
    files.Write("data/global.csv", global.replace(chain, kShippedChain.size(), "1056,\"3,1800|"));
    driver.Options().engine.unixTime = static_cast<double>(DateTime(2026, 3, 5, 0, 10).ToUnix());
    Play(R"(
        set receivedfreegifttimes 4
        set receivedfreegifttime 20260305000500
        host playRewardVideo ok
        hub
        tap MainWin/btnAdd
        tap StoreWin/btnClaim
        tap DisplayItemWin/btnClose
        expect receivedfreegifttime 20260306003000
        restart
        hub
        expect receivedfreegifttime 20260306003000
    )");
    // One beyond that is brought back to the day and the half hour, as the restart begins.
    Play("set receivedfreegifttime 20260308000000\nrestart\nhub");
    const std::optional<DateTime> next = TimeUtils::TryParse(DataUtils::GetStringData("receivedfreegifttime"));
    ASSERT_TRUE(next);
    EXPECT_NEAR(*next - TimeUtils::GetCurrentTime(), kSecondsPerDay + 30 * kSecondsPerMinute, 10);
}

}  // namespace
}  // namespace bellhop
