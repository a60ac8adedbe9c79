/*
 * Checks the event bus and the argument list it delivers. Listeners are bound to an owner and a
 * method, so the bus can recognise a repeated registration and skip an owner that has been
 * destroyed. The tests dispatch numbers and read the sums that the listeners collected.
 */
#include "framework/core/GameStartConfigs.h"
#include "framework/events/EvtManager.h"
#include "framework/time/DateTime.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using EventsTest = FrameworkTest;

struct Tally : Tracked {
    int sum = 0;
    void Add(const Args& args) { sum += args.Get<int>(0); }
};

TEST_F(EventsTest, AMethodListensOnceUntilItIsRemovedOrItsOwnerGoes) {
    // The notice about a repeated listener goes through a logger that writes only in a test
    // environment, so the environment is set first.
    GameStartConfigs::Instance().envVersion = "develop";
    EvtManager& events = EvtManager::Instance();
    Tally kept;
    auto gone = std::make_unique<Tally>();
    events.AddListener("e", {gone.get(), &Tally::Add});
    events.AddListener("e", {&kept, &Tally::Add});
    events.AddListener("e", {&kept, &Tally::Add});
    gone.reset();
    // Only this 5 may count. A double registration would make the sum 10, while the other event
    // and the removed listener would add 50 and 500.
    events.DispatchEvent("e", {5});
    events.DispatchEvent("other", {50});
    events.RemoveListener("e", {&kept, &Tally::Add});
    events.DispatchEvent("e", {500});
    EXPECT_EQ(kept.sum, 5);
    EXPECT_TRUE(log.Contains("添加重复事件:e"));
}

TEST_F(EventsTest, AHandlerMayChangeTheBusInMidDispatch) {
    EvtManager& events = EvtManager::Instance();
    Tally removed;
    Tally added;
    events.AddListener("e", {kUnowned, [&] {
                                 // Without arguments this removes the listeners still waiting in
                                 // the current dispatch as well. The one added next already
                                 // receives the event being dispatched, so its sum becomes 1.
                                 events.RemoveListener();
                                 events.AddListener("e", {&added, &Tally::Add});
                             }});
    events.AddListener("e", {&removed, &Tally::Add});
    events.DispatchEvent("e", {1});
    EXPECT_EQ(removed.sum, 0);
    EXPECT_EQ(added.sum, 1);
}

TEST_F(EventsTest, ArgumentsAreReadByTypeAndMistakesAreReported) {
    enum class Kind { A, B };
    const Args args{true, Kind::B, 0.5, "text", nullptr, DateTime(2026, 1, 2), std::vector{1, 2}};
    // Braces around an Args copy it and don't wrap it as a single argument, which would give a
    // size of 1.
    EXPECT_EQ(Args{args}.Size(), 7);
    EXPECT_TRUE(args.Get<bool>(0));
    EXPECT_EQ(args.Get<Kind>(1), Kind::B);
    EXPECT_EQ(args.Get<float>(1), 1);
    EXPECT_EQ(args.Get<float>(2), 0.5F);
    EXPECT_EQ(args.Get<std::string>(3), "text");
    EXPECT_EQ(args.GetOr(4, "none"), "none");
    EXPECT_EQ(args.Get<DateTime>(5).Day(), 2);
    EXPECT_EQ(args.Get<std::vector<int>>(6).size(), 2);
    EXPECT_EQ(args.GetOr(7, 9), 9);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Get reports both a wrong type and an index past the end, and returns 0. GetOr accepts a null
    // or absent argument silently, as above, but reports a text read as a number.
    EXPECT_EQ(args.Get<int>(0), 0);
    EXPECT_EQ(args.Get<int>(7), 0);
    EXPECT_EQ(args.GetOr(3, 9), 9);
    EXPECT_EQ(log.TakeErrors().size(), 3);
}

}  // namespace
}  // namespace bellhop
