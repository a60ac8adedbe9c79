/*
 * Builds a scroll list from markup, fills it, moves it by drags, jumps and glides, and reads back
 * which rows its cells show. Cells are recycled while scrolling, so the tests look at each cell's
 * row index rather than at the cell's identity.
 */
#include <fmt/format.h>

#include "engine/controls/ScrollArea.h"
#include "tests/support/GameTest.h"
#include "ui/scroll/ZScrollView.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

struct ZScrollViewTest : SceneTest {
    /// A list 500 high, of cells that are 100 square.
    void MakeList(std::string_view fields = {}) {
        // The fields are spliced in as further attributes of the list, which lets a test turn it
        // into a grid.
        list = Build(fmt::format(R"(
            <node include="ScrollList">
              <ZScrollView cell="Viewport/Content/Cell" {}/>
              <node name="Viewport/Content/Cell" size="100"><ZScrollCell/></node>
            </node>)",
                                 fields))
                   .Require<ZScrollView>();
    }

    static std::vector<int> ShownRows() {
        std::vector<int> rows;
        for (const Node* cell : FindNodes("Cell")) {
            rows.push_back(cell->Get<ZScrollCell>()->index);
        }
        // A recycled cell keeps its place among the nodes, so they are not found in row order.
        std::ranges::sort(rows);
        return rows;
    }

    ZScrollView* list = nullptr;
};

TEST_F(ZScrollViewTest, AThousandRowsNeedOnlyTheCellsInView) {
    MakeList();
    list->Init(1000, {}, true, 0);
    EXPECT_THAT(ShownRows(), ElementsAre(0, 1, 2, 3, 4));
    for (int fling = 0; fling < 20; ++fling) {
        // The drags alone cover 20 times 440, about 88 rows; getting past row 200 takes the glide
        // after each release.
        driver.Drag({960, 320}, {960, 760}, 0.1);
        driver.Wait(0.5);
    }
    EXPECT_GT(ShownRows().front(), 200);
    list->MoveToCellByTime(999, 1);
    driver.Wait(2);
    EXPECT_THAT(ShownRows(), ElementsAre(995, 996, 997, 998, 999));
    // Five rows fill the height, and a sixth cell covers the moment when two rows are partly in
    // view.
    EXPECT_EQ(list->Content().ChildCount(), 6 + 1) << "six cells and their template";
}

TEST_F(ZScrollViewTest, AGridCountsItsMarginsAndGaps) {
    MakeList(R"(lineCount="3" spacing="10,20" margins="5,15,0,30")");
    list->Init(7, {}, true, 0);
    EXPECT_EQ(list->GetCellByIndex(5)->cacheCell->node().LocalPosition(), (Vec2{225, -135}));
    // Seven cells in threes need three lines, with two gaps between them.
    EXPECT_EQ(list->Content().Size().y, 15 + 3 * 100 + 2 * 20 + 30);
    EXPECT_FALSE(list->GetCellByIndex(7));
}

TEST_F(ZScrollViewTest, OnlyTheFirstFillIsStaggeredAndTakesNoDrags) {
    MakeList();
    int done = 0;
    list->Init(50, {kUnowned, [&] { ++done; }});
    list->UpdateContentPosition(10);
    // Dragged while the first fill is still running; the rows found afterwards still start at 10,
    // so the drag had no effect.
    driver.Drag({960, 400}, {960, 700}, 0.1);
    EXPECT_THAT(ShownRows().size(), testing::AllOf(testing::Gt(0U), testing::Lt(5U)));
    EXPECT_EQ(done, 0);
    driver.Wait(0.5);
    EXPECT_THAT(ShownRows(), ElementsAre(10, 11, 12, 13, 14));

    // A later fill shows its rows and calls back at once, without waiting for a frame, and starts
    // from the top again.
    list->Init(2, {kUnowned, [&] { ++done; }});
    EXPECT_THAT(ShownRows(), ElementsAre(0, 1));
    EXPECT_EQ(done, 2);
}

TEST_F(ZScrollViewTest, ATouchEndsAGlide) {
    MakeList();
    list->Init(100, {}, true, 0);
    list->MoveToCellByTime(80, 2);
    driver.Wait(1);
    driver.TapAt({960, 540});
    driver.Wait(2);
    // Row 80 lies at 8000, and the touch comes after one of the two seconds, so the list rests
    // about halfway.
    EXPECT_NEAR(list->node().Get<ScrollArea>()->Offset(), 4000, 100);
}

}  // namespace
}  // namespace bellhop
