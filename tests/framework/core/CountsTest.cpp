/*
 * Checks that the sums, differences and products of Counts stop at the ends of their range instead
 * of overflowing, with one table of computed results and expected values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/core/Counts.h"

namespace bellhop {
namespace {

constexpr int kLeast = std::numeric_limits<int>::min();

TEST(Counts, SumsAndProductsEndWithinTheBoundWhereverTheyStart) {
    struct Case {
        int result, expected;
    };
    // Times(1'000'000'000, 4) would be 4,000,000,000, which no 32-bit int holds, so kLargest is
    // expected. Negating kLeast overflows too, as its positive counterpart is one above the
    // largest int.
    const Case cases[] = {
        {Counts::Add(2, 3), 5},
        {Counts::Add(Counts::kLargest, 1), Counts::kLargest},
        {Counts::Add(1'000'000'000, Counts::kLargest), Counts::kLargest},
        {Counts::Add(Counts::kLargest, -7), Counts::kLargest - 7},
        {Counts::Add(-5, kLeast), kLeast},
        {Counts::Less(10, 4), 6},
        {Counts::Less(-5, Counts::kLargest), kLeast},
        {Counts::Less(20, kLeast), Counts::kLargest},
        {Counts::Times(6, 7), 42},
        {Counts::Times(1'000'000'000, 4), Counts::kLargest},
        {Counts::Times(Counts::kLargest, Counts::kLargest), Counts::kLargest},
        {Counts::Times(-1'000'000'000, 4), kLeast},
        {Counts::Times(kLeast, -1), Counts::kLargest},
    };
    // The index in the message is what identifies a failing row, because a case keeps only its
    // result and not the operands.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
    }
}

}  // namespace
}  // namespace bellhop
