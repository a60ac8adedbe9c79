#pragma once

#include <string>
#include <string_view>

namespace bellhop {

/// A row of the league's ranking.
struct RankData {
    /// The name of the player's row, whatever the player is called.
    static constexpr std::string_view MyName = "MyName";

    bool IsPlayer() const { return name == MyName; }

    std::string name;
    int score = 0;
    /// 1 is the best. Equal scores share a rank, and no rank is skipped.
    int currank = 1;
    /// The position in the list.
    int index = 0;
    /// A robot's avatar and frame. The player's are in PlayerBaseData.
    int head = 0;
    int headBox = 0;
    /// Marks the copy of the player's row that stays at the old place after a climb.
    bool leftBehind = false;
};

}  // namespace bellhop
