/*
 * Feeds small stand graphs to StandPosMap as XML and checks the paths it returns, their length and
 * the graphs it refuses. ReadStands wraps the rows in the root element, and Indexes reduces a path
 * to its stand numbers so that it can be compared with a plain list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ContentError.h"
#include "engine/data/Element.h"
#include "level/stand/StandPosMap.h"

namespace bellhop {
namespace {

void ReadStands(StandPosMap& map, const std::string& stands) {
    map.Read(Element::Parse("<StandPosMap>" + stands + "</StandPosMap>", "hotel.prefab"));
}

std::vector<int> Indexes(const StandPath& path) {
    std::vector<int> indexes;
    for (const StandPosData& stand : path) {
        indexes.push_back(stand.index);
    }
    return indexes;
}

TEST(StandPosMapTest, FindsTheShortestWay) {
    // A square 0-1-3-2 with a detour 3-4-5 beside the two short steps 3-6-5, a one-way slide 8 to 0, and no stand 7.
    StandPosMap map;
    ReadStands(map, R"(
        <stand index="0" pos="0,0" links="1,2"/>
        <stand index="1" pos="100,0" links="3"/>
        <stand index="2" pos="0,100" links="3"/>
        <stand index="3" pos="100,100" links="6,4"/>
        <stand index="4" pos="200,900" links="5"/>
        <stand index="5" pos="300,100"/>
        <stand index="6" pos="200,100" links="5"/>
        <stand index="8" pos="-100,0" oneWay="0"/>)");
    // From 3 to 5 the way by 6 is 200 long and the one by 4 about 1612. From 0 to 3 both ways are
    // 200 long, so the tie rule decides.
    const struct {
        const char* why;
        int start;
        int end;
        std::vector<int> path;
    } cases[] = {
        {"the shorter way wins though it is found first", 3, 5, {3, 6, 5}},
        {"of two equal ways the later wins", 0, 3, {0, 2, 3}},
        {"links lead back too", 6, 1, {6, 3, 1}},
        {"along a one-way link", 8, 1, {8, 0, 1}},
        {"against it there is only the straight line", 1, 8, {1, 8}},
        {"from an unconnected stand", 7, 5, {7, 5}},
        {"on the spot", 5, 5, {5, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Indexes(map.GetMovePosList(c.start, c.end)), c.path) << c.why;
    }
    // The path 0-2-3-6-5 has four steps of 100 in the file, so a length of 4 means that 100 file
    // units make one unit.
    EXPECT_FLOAT_EQ(StandPosMap::GetPathDis(map.GetMovePosList(0, 5)), 4);

    LogCapture log;
    // An unknown end still gives a path of two entries, the second with index 0, and logs one
    // error.
    EXPECT_EQ(Indexes(map.GetMovePosList(1, 63)), (std::vector{1, 0}));
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST(StandPosMapTest, RefusesABrokenGraph) {
    // In turn: a link to a stand that does not exist, an index used twice, and a negative index.
    for (const char* stands : {
             R"(<stand index="2" pos="0,0" links="1"/>)",
             R"(<stand index="1" pos="0,0"/><stand index="1" pos="5,0"/>)",
             R"(<stand index="-1" pos="0,0"/>)",
         }) {
        StandPosMap map;
        EXPECT_THROW(ReadStands(map, stands), ContentError) << stands;
    }
}

}  // namespace
}  // namespace bellhop
