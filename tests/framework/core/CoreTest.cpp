/*
 * Checks the framework's basic tools: the lifetime of singletons, change notices of a property,
 * and the parsing of list texts. The singleton tests use small services that record their own
 * destruction, so the order of teardown can be read from a list of words.
 */
#include "engine/core/Weak.h"
#include "framework/core/Singleton.h"
#include "framework/core/StringUtils.h"
#include "framework/core/ZProperty.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using CoreTest = FrameworkTest;

// The destructor writes through story, so a test has to set the pointer before the service is
// destroyed.
struct InnerService : Singleton<InnerService> {
    std::vector<std::string>* story = nullptr;
    ~InnerService() override { story->push_back("inner"); }
};

struct OuterService : Singleton<OuterService> {
    Weak<InnerService> inner;
    void Init() override { inner = &InnerService::Instance(); }
    // During a reset the weak reference already reads as empty although the object still exists,
    // so the expected word is "outer" and Instance() can still reach the list.
    ~OuterService() override { InnerService::Instance().story->push_back(inner ? "outer, inner alive" : "outer"); }
};

struct SelfishService : Singleton<SelfishService> {
    void Init() override { Instance(); }
};

TEST_F(CoreTest, ResetEndsAllLivesAndDestroysUsersBeforeWhatTheyUse) {
    std::vector<std::string> story;
    OuterService::Instance().inner->story = &story;
    Singletons::Reset();
    EXPECT_THAT(story, ElementsAre("outer", "inner"));
    EXPECT_FALSE(InnerService::Exists());
}

TEST_F(CoreTest, AnInitThatAsksForItsOwnInstanceFailsClearly) {
    EXPECT_THROW(SelfishService::Instance(), std::logic_error);
    EXPECT_FALSE(SelfishService::Exists());
}

TEST_F(CoreTest, APropertyTellsEachHandlerOfEachChangeOnce) {
    ZProperty<int> property;
    property.SetValue(3);
    std::vector<std::pair<int, int>> seen;
    // This handler removes itself while the property is notifying, and the watcher registered
    // after it must still be called.
    ZProperty<int>::ValueChangedHandler leaver{kUnowned, [&] { property.RemoveChange(leaver); }};
    const ZProperty<int>::ValueChangedHandler watcher{kUnowned,
                                                      [&](int old, int) { seen.emplace_back(old, property.Value()); }};
    property.AddChange(leaver);
    property.AddChange(watcher, true);
    // With true the handler is called at once, which gives the pair (3, 3). Adding the same
    // handler again neither calls nor registers it a second time, so the change to 5 appears once.
    property.AddChange(watcher, true);
    property.SetValue(5);
    property.SetValue(5);
    EXPECT_THAT(seen, ElementsAre(Pair(3, 3), Pair(3, 5)));
}

TEST_F(CoreTest, ListTextsConvertAndMalformedOnesAreReported) {
    using namespace StringUtils;
    EXPECT_THAT(ConvertStrToIntArray(""), IsEmpty());
    EXPECT_THAT(ConvertStrToFloatArray("0.5;-2", ';'), ElementsAre(0.5F, -2));
    EXPECT_THAT(ConvertStrToDBKey_ListInt("1,2||3", '|'), ElementsAre(ElementsAre(1, 2), IsEmpty(), ElementsAre(3)));
    EXPECT_THAT(ConvertStrToDicInt_Int("1,10,x|2,20", '|'), ElementsAre(Pair(1, 10), Pair(2, 20)));
    EXPECT_EQ(ConvertIntListToStr(std::vector{3, 4}, '_'), "3_4");
    EXPECT_THAT(log.Errors(), IsEmpty());

    // One bad cell empties the whole result and logs one error. The four calls cover an empty
    // cell, a number too large for int, a repeated key and a key without a value.
    EXPECT_THAT(ConvertStrToIntArray("1,,2"), IsEmpty());
    EXPECT_THAT(ConvertStrToIntArray("1,99999999999"), IsEmpty());
    EXPECT_THAT(ConvertStrToDicInt_Int("1,10|1,20", '|'), IsEmpty());
    EXPECT_THAT(ConvertStrToDicInt_Float("1", '|'), IsEmpty());
    EXPECT_EQ(log.TakeErrors().size(), 4);
}

}  // namespace
}  // namespace bellhop
