#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/league/RankData.h"

namespace bellhop {

struct GainRange;

/// The player among the robots. It is either empty or holds the player's row, and after a climb also the row left
/// behind.
class LeagueRanking {
public:
    /// The player and `count` - 1 robots, all without a score.
    static LeagueRanking Fresh(int count);
    /// Empty when the saved text is damaged.
    static LeagueRanking Parse(std::string_view text);
    /// "name+score+rank-name+score+rank..."
    std::string ToText() const;

    const std::vector<RankData>& Rows() const { return rows_; }
    /// Null past either end.
    const RankData* GetRankData(int index) const;
    /// Null while the ranking is empty.
    const RankData* MyRank() const;
    /// The row left behind by a climb, or else the player's own.
    const RankData* MyLastRank() const;
    bool Climbed() const { return MyLastRank() != MyRank(); }
    /// Whether the ranks are yet to be given, or the player has scored since they were.
    bool Stale() const;

    void AddMyScore(int count);
    /// One step: every robot gains, but for `resting` of them, who are drawn from below the first `leaders`.
    void MoveRobots(const GainRange& gain, int resting, int leaders);
    /// Orders the rows and gives them their ranks.
    void SortScoreRank();
    void RemoveMyLastRank();

private:
    void AddRow(std::string_view name, int score, int rank);
    void OrderByScore();
    void Renumber();

    std::vector<RankData> rows_;
    /// The player's score when the ranks were given; none before the first time.
    std::optional<int> rankedScore_;
};

}  // namespace bellhop
