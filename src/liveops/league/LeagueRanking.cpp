/*
 * Keeps one ranking of the player and the robots, and turns it into text and back. Scores change
 * first, in AddMyScore and MoveRobots, while the ranks stay as they were until SortScoreRank
 * assigns them anew. If the player has climbed, that sort leaves a copy of the old row behind, so
 * that both places can be shown. The copy is not saved, and it is dropped before the next
 * ordering.
 */
#include "liveops/league/LeagueRanking.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/core/Counts.h"
#include "liveops/head/HeadCompontent.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/RoleNameConf.h"

namespace bellhop {
namespace {

/// Beyond any real score, and far enough from the end of an int to be added to.
constexpr int kMostScore = 100'000'000;

// The row left behind is a copy of the player's and would pass for the player too.
bool IsCurrentPlayer(const RankData& row) {
    return row.IsPlayer() && !row.leftBehind;
}

}  // namespace

LeagueRanking LeagueRanking::Fresh(int count) {
    LeagueRanking ranking;
    ranking.AddRow(RankData::MyName, 0, 1);
    for (const std::string& name : RoleNameConfMgr::Instance().RandomNames(count - 1, RankData::MyName)) {
        ranking.AddRow(name, 0, ranking.rows_.back().currank + 1);
    }
    return ranking;
}

// Entries are joined by '-' and their fields by '+', as in "A+30+1-B+20+2". A short entry, or a
// count of player rows other than one, gives an empty ranking, which InitData replaces with a
// fresh one.
LeagueRanking LeagueRanking::Parse(std::string_view text) {
    LeagueRanking ranking;
    for (const std::string_view entry : Split(text, '-')) {
        const std::vector<std::string_view> fields = Split(entry, '+');
        if (fields.size() < 3) {
            return {};
        }
        ranking.AddRow(fields[0], std::min(ParseNumber<int>(fields[1]).value_or(0), kMostScore),
                       ParseNumber<int>(fields[2]).value_or(0));
    }
    if (std::ranges::count_if(ranking.rows_, &RankData::IsPlayer) != 1) {
        return {};
    }
    // The loaded score counts as ranked, so Stale cannot notice points saved just before the game
    // ended.
    ranking.rankedScore_ = ranking.MyRank()->score;
    return ranking;
}

std::string LeagueRanking::ToText() const {
    std::string text;
    for (const RankData& row : rows_) {
        // With the copy written out, Parse would find two player rows and reject the text.
        if (!row.leftBehind) {
            text += fmt::format("{}{}+{}+{}", text.empty() ? "" : "-", row.name, row.score, row.currank);
        }
    }
    return text;
}

void LeagueRanking::AddRow(std::string_view name, int score, int rank) {
    const HeadCompontent& heads = HeadCompontent::Instance();
    rows_.push_back({.name = std::string(name),
                     .score = score,
                     .currank = rank,
                     .index = static_cast<int>(rows_.size()),
                     .head = heads.RandomHead(),
                     .headBox = heads.RandomHeadBox()});
}

const RankData* LeagueRanking::GetRankData(int index) const {
    return index >= 0 && index < std::ssize(rows_) ? &rows_[index] : nullptr;
}

const RankData* LeagueRanking::MyRank() const {
    const auto row = std::ranges::find_if(rows_, IsCurrentPlayer);
    return row == rows_.end() ? nullptr : &*row;
}

const RankData* LeagueRanking::MyLastRank() const {
    const auto row = std::ranges::find_if(rows_, &RankData::leftBehind);
    // Without a climb the last place is the current one.
    return row == rows_.end() ? MyRank() : &*row;
}

bool LeagueRanking::Stale() const {
    return MyRank() && MyRank()->score != rankedScore_;
}

void LeagueRanking::AddMyScore(int count) {
    if (const auto row = std::ranges::find_if(rows_, IsCurrentPlayer); row != rows_.end()) {
        row->score = Counts::Add(row->score, count);
    }
}

void LeagueRanking::MoveRobots(const GainRange& gain, int resting, int leaders) {
    // Puts the robots in `moving` from the best down, so that the first `leaders` of them are the
    // leading ones. No row is added or removed after this, which keeps the pointers valid.
    OrderByScore();
    std::vector<RankData*> moving;
    for (RankData& row : rows_) {
        if (!row.IsPlayer()) {
            moving.push_back(&row);
        }
    }
    // Draws the resting robots from behind the leaders, who always move. With 19 robots, 5 resting
    // and 3 leaders, 14 move; with 6 robots just the 3 leaders do.
    for (int i = 0; i < resting && std::ssize(moving) > leaders; ++i) {
        moving.erase(moving.begin() + Random::Range(leaders, static_cast<int>(moving.size())));
    }
    for (RankData* robot : moving) {
        robot->score = Counts::Add(robot->score, gain.Draw());
    }
}

void LeagueRanking::SortScoreRank() {
    if (rows_.empty()) {
        return;
    }
    OrderByScore();
    // Ordering keeps the old `index` and `currank`, so this copy still holds the former place. A
    // ranking with rows always has the player's.
    RankData before = *MyRank();
    rankedScore_ = before.score;

    int rank = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Equal scores share a rank and the next lower score takes the following number: 50, 50,
        // 40 gives 1, 1, 2.
        if (i == 0 || rows_[i].score < rows_[i - 1].score) {
            ++rank;
        }
        rows_[i].currank = rank;
    }
    Renumber();

    // Both must improve. When 50, 40, 30 becomes 50, 50, 30, the last row goes from rank 3 to 2
    // without passing anyone, which is no climb.
    if (MyRank()->index < before.index && MyRank()->currank < before.currank) {
        before.leftBehind = true;
        rows_.insert(rows_.begin() + before.index, before);
        Renumber();
    }
}

void LeagueRanking::RemoveMyLastRank() {
    if (std::erase_if(rows_, [](const RankData& row) { return row.leftBehind; }) > 0) {
        Renumber();
    }
}

// The rows keep their `index` and `currank`, by which the next ranking recognises a climb.
void LeagueRanking::OrderByScore() {
    // The copy must not be sorted in as a contestant, and its removal closes the gap in the
    // indexes.
    RemoveMyLastRank();
    // Stable, so a row that merely draws level does not pass the one above it.
    std::ranges::stable_sort(rows_, std::greater(), &RankData::score);
}

void LeagueRanking::Renumber() {
    int index = 0;
    for (RankData& row : rows_) {
        row.index = index++;
    }
}

}  // namespace bellhop
