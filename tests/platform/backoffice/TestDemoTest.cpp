#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "tests/support/GameTest.h"

namespace bellhop {
namespace {

/// The ranking as the scene shows it: the sum, then each row's name and score, best first.
struct Shown {
    int sum = 0;
    std::vector<std::pair<std::string, int>> rows;

    int ScoreOf(std::string_view name) const {
        return std::ranges::find(rows, name, &std::pair<std::string, int>::first)->second;
    }

    /// The rows that no longer stand in the other ranking with the same name and score.
    int ChangedSince(const Shown& before) const {
        std::multiset<std::pair<std::string, int>> left(before.rows.begin(), before.rows.end());
        for (const auto& row : rows) {
            if (const auto same = left.find(row); same != left.end()) {
                left.erase(same);
            }
        }
        return static_cast<int>(left.size());
    }
};

constexpr std::string_view kMe = "<color=red>我</color>";

class TestDemoTest : public GameTest {
protected:
    Shown Read() {
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        const std::string nameColumn = TextAt("rankname").value();
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        const std::string scoreColumn = TextAt("rankscore").value();
        const std::vector<std::string_view> names = Split(nameColumn, '\n');
        const std::vector<std::string_view> scores = Split(scoreColumn, '\n');
        EXPECT_EQ(names.size(), scores.size());
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        Shown shown{ParseNumber<int>(scores.at(0)).value()};
        int sum = 0;
        for (std::size_t i = 1; i < names.size(); ++i) {
            // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
            shown.rows.emplace_back(names[i], ParseNumber<int>(scores[i]).value());
            sum += shown.rows.back().second;
        }
        EXPECT_EQ(shown.sum, sum);
        EXPECT_TRUE(std::ranges::is_sorted(shown.rows, std::greater(), &std::pair<std::string, int>::second));
        return shown;
    }
};

TEST_F(TestDemoTest, EachButtonRaisesWhomItNamesAndFourRivalsSitOutARefresh) {
    Play("back-office TestDemo\nsee rankname");
    const Shown start = Read();
    ASSERT_EQ(start.rows.size(), 15U);
    EXPECT_EQ(start.ScoreOf(kMe), 0);

    Play("tap btnshuaxinself");
    const Shown self = Read();
    EXPECT_THAT(self.ScoreOf(kMe), testing::AllOf(testing::Ge(20), testing::Le(45)));
    EXPECT_EQ(self.ChangedSince(start), 1);

    for (int refresh = 2; refresh <= 4; ++refresh) {
        const Shown before = Read();
        Play("tap btnshuayinet");
        const Shown after = Read();
        EXPECT_EQ(after.ScoreOf(kMe), before.ScoreOf(kMe));
        EXPECT_EQ(after.ChangedSince(before), 14 - 4);
        // value() throws when empty, failing the test. NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        EXPECT_EQ(TextAt("curUpdatCount").value(), fmt::format("第{}次刷新 <color=red></color>", refresh));
    }

    const Shown before = Read();
    Play("tap btnshuaxin");
    EXPECT_EQ(Read().ChangedSince(before), 1 + 14 - 4) << "the player and the rivals";
}

}  // namespace
}  // namespace bellhop
