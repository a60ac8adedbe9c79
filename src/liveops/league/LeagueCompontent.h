#pragma once

#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimerData.h"
#include "level/config/TargetTpye.h"
#include "liveops/league/LeagueRanking.h"

namespace bellhop {

struct GatherConf;
struct LeagueRankConf;

/// The argument of the event "LeagueRobotUpdate".
enum class LeagueUpdate { Ranking = 1, Collective };

/// The daily contest for likes, smiles or matched keys: its ticket, its ranking against robots, its collective goals,
/// and the ladder of tiers that the final rank moves the player along.
class LeagueCompontent : public Singleton<LeagueCompontent> {
public:
    void InitData();
    /// Starts a contest if one is due.
    void UpdateData();
    /// The player has left a main level.
    void OnLeaveFight();
    /// Catches up with the time spent in the background.
    void OnGameShow();

    /// A contest runs, or is over and not yet settled. While it is, CurConf, CurRankConf and MyRank are never null.
    bool OpenStatus() const { return openStatus_; }
    /// Seconds to the end, rounded up; 0 or less from then on.
    float GetOverTime() const;
    bool TimeRemains() const { return GetOverTime() > 0; }
    const GatherConf* CurConf() const { return curConf_; }

    /// The player's tier, and the one before the contest just settled.
    int CurRank() const { return curRank_; }
    int LastRank() const { return lastRank_; }
    const LeagueRankConf* CurRankConf() const;
    /// The whole days for which the player has left the rank reward waiting.
    int SincelastendDays() const { return sincelastendDays_; }

    const LeagueRanking& Ranking() const { return ranking_; }
    const std::vector<RankData>& ScoreRank() const { return ranking_.Rows(); }
    const RankData* MyRank() const { return ranking_.MyRank(); }
    /// Counts only towards a running contest for that target. The ranks follow when the level is left.
    void AddScore(TargetTpye target, int count);
    /// Lets the robots catch up with the clock, unless `self`, and ranks anew. `online`: the player has been playing
    /// meanwhile. `first`: nobody leads yet.
    void UpdateRanks(bool self, bool online, bool first);
    /// Once the contest is over, runs both simulations up to its end and counts the days since, so that its final rank,
    /// total and tier change are the same whenever and wherever they are read.
    void CatchUpToEnd();
    /// The climb has been shown.
    void RemoveMyLastRank() { ranking_.RemoveMyLastRank(); }

    /// The collective total, and the total up to which its goals have been paid.
    int TotalScore() const { return totalScore_; }
    int LastTotalScore() const { return lastTotalScore_; }
    /// Lets the collective total catch up with the clock.
    void UpdateAllGiftRank(bool online);

    bool TicketsReceved() const { return ticketsReceved_; }
    bool HasTicketsReward() const;
    bool HasRankReward() const;
    bool HasAllGiftReward() const;
    bool RedPoint() const;
    /// False when the ticket has been taken already.
    bool RecevedTicket();
    /// Pays for the final rank, and settles the contest.
    void RecevedRankRewards();
    /// Pays the collective goals that have been reached; showing them is up to the caller.
    void RecevedAllGiftRewards();

    /// Closes the contest, and starts the next if it can.
    void ResetStatus();
    /// Settles a contest that has nothing to pay, and shows how it ended.
    void EndWithoutReward();
    /// The league's turn among the windows that open by themselves.
    bool AutoOpenWin();
    void OnEndWinHide();

private:
    void LoadContest();
    void CountDaysSinceEnd();
    bool MayStart() const;
    bool PickNextContest();
    void Start();
    int GetMyRankChangeCount() const;
    void AddStatusTimer();
    void OnOpenTimeEnd();
    void WatchWindows(bool watch);
    void ScheduleEndCheck();
    void CheckEnd();
    std::string_view WindowDue() const;

    void InitRanks();
    void CatchUp(bool first = false);
    int TakeSteps(DateTime& clock, int stepSeconds) const;
    bool MoveRobots(bool online, bool first);
    void AddRobotTimer();
    void SaveRanking() const;

    void SetTicketsReceved(bool taken);
    void SetRankGiftReceved(bool taken);
    void SetTotalScore(int total);
    void SetLastTotalScore(int total);
    void SetRobotOnlineTimes(int times);

    bool openStatus_ = false;
    /// A contest has started in this run and has not been announced yet.
    bool firstOpen_ = false;
    /// The contest before the one now open ended out of sight, before the start of play or with nothing to show it, so
    /// its tier change has yet to be shown.
    bool endUnseen_ = false;
    int curCfgId_ = 0;
    const GatherConf* curConf_ = nullptr;
    DateTime endTime_;
    bool ticketsReceved_ = false;
    bool curRankGiftReceved_ = false;

    int curRank_ = 1;
    int lastRank_ = 1;
    /// Whole days from the contest's end to the day on which it was last found over; -1 while it runs.
    int sinceendDays_ = 0;
    int sincelastendDays_ = 0;

    LeagueRanking ranking_;
    int robotOnlineTimes_ = 0;
    int totalScore_ = 0;
    int lastTotalScore_ = 0;
    /// The times up to which the two simulations have run.
    DateTime lastRankRobotUpdate_;
    DateTime lastGiftRobotUpdate_;

    bool watchingWindows_ = false;
    TimerData statusTimer_;
    TimerData robotTimer_;
};

}  // namespace bellhop
