#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "framework/events/EvtManager.h"
#include "framework/time/HttpDate.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/YearMade.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

/// Runs in a zone eight hours ahead of universal time.
class TimeUtilsTest : public FrameworkTest {
protected:
    TimeUtilsTest() {
        if (const char* zone = std::getenv("TZ")) {
            zone_ = zone;
        }
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    ~TimeUtilsTest() override {
        zone_ ? setenv("TZ", zone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> zone_;
};

TEST_F(TimeUtilsTest, TheClockAnchorsOnceAndRunsOnRealTime) {
    const DateTime server(2028, 2, 28, 23, 59);
    const auto answer = [](DateTime now) { EvtManager::Instance().DispatchEvent(EvtName::OnTimeInited, {now}); };
    Frame(100);
    TimeUtils::Instance().InitTime({kUnowned, [&] { answer(server); }});
    answer(DateTime(2000, 1, 1));
    EXPECT_TRUE(TimeUtils::IsToday(server));

    Frame(120);
    EXPECT_EQ(TimeUtils::GetCurTimeForString(), "20280229000100");
    EXPECT_EQ(TimeUtils::GetCurTimeStamp(), 1835366460);
    EXPECT_FALSE(TimeUtils::IsToday(server));
    EXPECT_EQ(TimeUtils::GetDay(1), DateTime(2028, 3, 1));
    EXPECT_EQ(TimeUtils::GetDay(1).DayOfWeek(), 3);
    EXPECT_EQ(TimeUtils::GetDifferenceOfSeconds(server.AddSeconds(1.2), server), 2);
    EXPECT_EQ(TimeUtils::GetDifferenceOfSeconds(server, server.AddSeconds(1.2)), -1);
}

TEST_F(TimeUtilsTest, OnlyFourteenDigitsOfARealTimeAreAStoredTime) {
    EXPECT_EQ(TimeUtils::DateTimeToString(TimeUtils::StringToDateTime("09990305070809")), "09990305070809");
    for (const char* text :
         {"", "2026-03-05", "20260230000000", "20260305240000", "2026+305070809", "00000101000000"}) {
        EXPECT_EQ(TimeUtils::StringToDateTime(text), TimeUtils::GetCurrentTime()) << text;
    }
}

TEST_F(TimeUtilsTest, Countdowns) {
    const std::tuple<float, const char*, const char*> cases[] = {
        {-5, "00:00", "00:00:00"},    {0.5F, "00:00", "00:00:00"},    {59.99F, "00:59", "00:00:59"},
        {6061, "101:01", "01:41:01"}, {86399, "1439:59", "23:59:59"}, {86400, "1440:00", "1天"},
    };
    for (const auto& [seconds, ms, hms] : cases) {
        EXPECT_EQ(TimeUtils::ConvertTime(seconds, TimeUtils::MS), ms);
        EXPECT_EQ(TimeUtils::ConvertTime(seconds), hms);
    }
}

TEST_F(TimeUtilsTest, HttpDatesBecomeLocalTimeAndBadOnesTheDevicesTime) {
    // In the year of the build, which is the first whose dates are believed.
    const int year = YearMade();
    for (const std::string& text :
         {fmt::format("Fri, 18 Dec {} 02:45:31 GMT", year), fmt::format("Fri, 18 Dec {} 10:45:31 +08:00", year),
          fmt::format("Thu, 17 Dec {} 23:15:31 GMT-0330", year), fmt::format("{}-12-18 10:45:31", year)}) {
        EXPECT_EQ(TimeUtils::FormattingGMT(text).ToString(), fmt::format("{}-12-18 10:45:31", year)) << text;
    }
    for (const char* text : {"", "soon", "Fri, 18 Dec 2026", "Fri, 18 Dec 2026 02:45:31 XYZ"}) {
        EXPECT_EQ(TimeUtils::FormattingGMT(text), DateTime::DeviceNow()) << text;
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("时间转换错误：")));
    }
}

TEST_F(TimeUtilsTest, AServerDateThatCannotBeNowGivesWayToTheDevicesTime) {
    // A server is believed in any year that this version can be played in: from the start of the year of the build,
    // local time, for thirty years. The build takes its year as it is set up, which is this year or, for a build set up
    // before a new year, the one before. (The compiler's own date would not do: a cached object keeps an old one.)
    const int year = YearMade();
    const std::time_t now = std::time(nullptr);
    std::tm calendar{};
    gmtime_r(&now, &calendar);
    constexpr int kCalendarYears = 1900;  // a calendar counts its years from this one
    const int thisYear = calendar.tm_year + kCalendarYears;
    EXPECT_THAT(year, testing::AnyOf(thisYear, thisYear - 1)) << "a year kept by hand, or a build set up long ago";
    const std::pair<std::string, bool> cases[] = {
        {fmt::format("{}-01-01 00:00:00", year), true},
        {fmt::format("Wed, 31 Dec {} 15:59:59 GMT", year + 29), true},
        {fmt::format("Fri, 18 Dec {} 02:45:31 GMT", year), true},
        {fmt::format("Wed, 31 Dec {} 15:59:59 GMT", year - 1), false},
        {"Sun, 09 Sep 2001 01:46:40 GMT", false},
        {fmt::format("Wed, 31 Dec {} 16:00:00 GMT", year + 29), false},
        {"Fri, 31 Dec 9999 15:59:59 GMT", false},
    };
    const auto warnings = [this] {
        return std::ranges::count_if(
            log.Lines(), [](const std::string& line) { return line.find("cannot be true") != std::string::npos; });
    };
    for (const auto& [text, believed] : cases) {
        const auto before = warnings();
        EXPECT_EQ(TimeUtils::FormattingGMT(text), believed ? ParseHttpDate(text).value() : DateTime::DeviceNow())
            << text;
        EXPECT_EQ(warnings() - before, believed ? 0 : 1) << text;
    }
}

TEST_F(TimeUtilsTest, AnEndThatALongDurationPutsPastEveryClockIsStoredAsTheLastSecondThatOneReads) {
    const DateTime now(2026, 3, 5, 12, 0, 0);
    EXPECT_EQ(TimeUtils::DateTimeToString(now.AddDays(30)), "20260404120000");
    for (const DateTime end : {now.AddMinutes(std::numeric_limits<int>::max()), DateTime(9999, 12, 31)}) {
        const DateTime stored = TimeUtils::TryParse(TimeUtils::DateTimeToString(end)).value();
        EXPECT_TRUE(TimeUtils::CanBeNow(stored)) << end.ToString();
        EXPECT_FALSE(TimeUtils::CanBeNow(stored.AddSeconds(1))) << end.ToString();
    }
}

}  // namespace
}  // namespace bellhop
