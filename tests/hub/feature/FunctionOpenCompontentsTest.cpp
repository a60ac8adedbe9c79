/*
 * Checks when features open: SIGN is closed at level 11102 and opens once that level is won, while
 * League stays closed, and SpurLevel is open in hotel 11 when there is progress in hotel 12 too.
 */
#include "hub/feature/FunctionOpenCompontents.h"
#include "tests/support/LevelModelTest.h"

namespace bellhop {
namespace {

using FeatureUnlockTest = LevelModelTest;

bool IsOpen(FunctionOpenType type) {
    return FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(type);
}

TEST_F(FeatureUnlockTest, AFeatureOpensWhenItsLevelIsWon) {
    Start({{11, 11102}});
    EXPECT_TRUE(IsOpen(FunctionOpenType::UPGRADE));
    EXPECT_FALSE(IsOpen(FunctionOpenType::SIGN));

    Win();
    EXPECT_TRUE(IsOpen(FunctionOpenType::SIGN));
    EXPECT_FALSE(IsOpen(FunctionOpenType::League));
}

TEST_F(FeatureUnlockTest, AFeatureStaysOpenInAnEarlierHotel) {
    Start({{11, 11102}, {12, 12101}});
    Level().ChangeHotel(11);
    EXPECT_TRUE(IsOpen(FunctionOpenType::SpurLevel));
}

}  // namespace
}  // namespace bellhop
