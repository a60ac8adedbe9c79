#pragma once

#include <string>
#include <string_view>

#include "liveops/league/LeagueCompontent.h"
#include "tests/support/EventTest.h"

namespace bellhop {

/// The whole game from the save "league": noon, the gold tier, seventh with 38 of the ticket's 40 likes.
class LeagueTest : public EventTest {
protected:
    static constexpr int kUntilMidnight = 12 * kSecondsPerHour;

    static LeagueCompontent& League() { return LeagueCompontent::Instance(); }

    void StartWith(std::string_view steps) {
        Play(fmt::format("include saves/league\n{}", steps));
        driver.EnsurePlaying();
    }

    /// Replaces the simulations of the contest for likes, for the next launch.
    void SetPace(std::string_view collective, std::string_view robots) {
        ReplaceRow("gather",
                   fmt::format(R"(1,Like,40,league_ticket,"league_poster_like,league_podium,hub_league_like",)"
                               R"("24001,24002",,1,"3000,league_all1|6000,league_all2|9000,league_all3",)"
                               R"("{}","{}")",
                               collective, robots));
    }

    /// Nobody else scores.
    void FreezeRivals() { SetPace("60,0,0,0,0", "300,0,0,0,0,1800,0,0,0"); }

    /// A saved ranking of twenty with the player at that rank.
    static std::string RankingWithPlayerAt(int place) {
        std::string text = "set leaguescorerank ";
        for (int rank = 1; rank <= 20; ++rank) {
            text += fmt::format("{}{}+{}+{}", rank > 1 ? "-" : "", rank == place ? "MyName" : fmt::format("R{}", rank),
                                100 - rank, rank);
        }
        return text;
    }
};

}  // namespace bellhop
