/*
 * Exercises callbacks bound to an owner, and a signal whose handler list changes while it emits. A
 * callback tied to a tracked object goes quiet once that object is destroyed or renewed.
 */
#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "engine/core/Weak.h"

namespace bellhop {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    int total = 0;
};

TEST(Callback, IsSkippedOnceItsOwnerIsGoneOrRecycled) {
    auto counter = std::make_unique<Counter>();
    const Weak<Counter> handle = counter.get();
    const Callback<int> old{counter.get(), &Counter::Add};
    old(2);
    // Renewing ends the life that old handles refer to although the object stays in memory, so the
    // total remains 2 instead of 12.
    counter->RenewLife();
    old(10);
    EXPECT_EQ(counter->total, 2);
    EXPECT_FALSE(handle);

    const Callback<int> fresh{counter.get(), &Counter::Add};
    EXPECT_NE(old, fresh);
    counter.reset();
    EXPECT_FALSE(fresh);
    fresh(1);
}

TEST(Callback, ComparesByObjectAndMethod) {
    Counter a;
    Counter b;
    using Handler = Callback<int>;
    EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Bump));
}

TEST(Callback, SurvivesBeingOverwrittenWhileItRuns) {
    Action action;
    std::string seen;
    // The captured string must outlive the assignment that replaces the running callback, since it
    // is read afterwards.
    action = {kUnowned, [&, text = std::string(100, 'x')] {
                  action = nullptr;
                  seen = text;
              }};
    action();
    EXPECT_EQ(seen.size(), 100U);
}

TEST(Signal, HandlersMayAddAndRemoveOthersDuringAnEmission) {
    Counter removed;
    Counter added;
    Signal<int> signal;
    signal.Add({kUnowned, [&] {
                    signal.Remove({&removed, &Counter::Add});
                    signal.Add({&added, &Counter::Add});
                }});
    signal.Add({&removed, &Counter::Add});
    signal.Emit(3);
    signal.Emit(4);
    EXPECT_EQ(removed.total, 0);
    // The handler added during the first emission already receives 3. The second emission adds it
    // again without doubling it, giving 3 + 4 = 7.
    EXPECT_EQ(added.total, 7);
}

}  // namespace
}  // namespace bellhop
