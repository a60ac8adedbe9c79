/*
 * Sets rules for some red points, triggers checks, and compares the announcements that a listener
 * collected, in order.
 */
#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "framework/events/EvtManager.h"
#include "tests/support/FrameworkTest.h"
#include "ui/reddot/RedPointCompontents.h"

namespace bellhop {
namespace {

using RedPointCompontentsTest = FrameworkTest;

TEST_F(RedPointCompontentsTest, AllAnnouncesInKeyOrderButForDailyTasksAndSilentRules) {
    using enum RedPointEvt;
    std::vector<std::pair<RedPointEvt, bool>> heard;
    const auto hear = [&](const Args& args) { heard.emplace_back(args.Get<RedPointEvt>(0), args.Get<bool>(1)); };
    EvtManager::Instance().AddListener(EvtName::OnRedPointTrigger, {kUnowned, hear});
    RedPointCompontents& dots = RedPointCompontents::Instance();
    // The rules are set with Mail before Achievement, yet Achievement is announced first, so the
    // order comes from the keys.
    dots.SetRule(Mail, [] { return true; });
    dots.SetRule(TodayTask, [] { return true; });
    // A rule without an answer announces nothing, unlike one that answers false.
    dots.SetRule(WinStreak, [] { return std::nullopt; });
    dots.SetRule(Achievement, [] { return false; });

    dots.CheckRedPoinTrigger(All);
    // League has no rule and stays silent. TodayTask is left out of All and is heard only when
    // asked for by name.
    dots.CheckRedPoinTrigger(League);
    dots.CheckRedPoinTrigger(TodayTask);

    EXPECT_THAT(heard,
                testing::ElementsAre(std::pair(Achievement, false), std::pair(Mail, true), std::pair(TodayTask, true)));
}

}  // namespace
}  // namespace bellhop
