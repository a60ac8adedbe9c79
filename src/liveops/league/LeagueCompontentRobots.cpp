// The two simulations, which turn the time that has passed into steps: the robots' scores and the collective total.
#include <algorithm>

#include "framework/core/Counts.h"
#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "liveops/league/LeagueRankConf.h"

namespace bellhop {

void LeagueCompontent::InitRanks() {
    ranking_ = LeagueRanking::Fresh(CurRankConf()->rankcount);
    SaveRanking();
}

void LeagueCompontent::SaveRanking() const {
    DataUtils::SaveData(PlayerPrefsKey::LeagueScoreRank, ranking_.ToText());
}

void LeagueCompontent::AddScore(TargetTpye target, int count) {
    if (openStatus_ && target == curConf_->target && TimeRemains()) {
        ranking_.AddMyScore(count);
        SaveRanking();
    }
}

void LeagueCompontent::CatchUp(bool first) {
    UpdateRanks(/*self=*/false, /*online=*/false, first);
    UpdateAllGiftRank(/*online=*/false);
}

void LeagueCompontent::CatchUpToEnd() {
    if (openStatus_ && !TimeRemains()) {
        CatchUp();
        // Only a reward left waiting makes the days count; a start of play finds no trace of a contest without one.
        if (ticketsReceved_) {
            CountDaysSinceEnd();
        }
    }
}

// Moves the clock on by whole steps, within the contest's day, so that the rest of a step is kept for later.
int LeagueCompontent::TakeSteps(DateTime& clock, int stepSeconds) const {
    clock = std::max(clock, endTime_.AddDays(-1));
    const double elapsed = std::max(std::min(TimeUtils::GetCurrentTime(), endTime_) - clock, 0.0);
    const int steps = static_cast<int>(elapsed / stepSeconds);
    clock = clock.AddSeconds(steps * stepSeconds);
    return steps;
}

void LeagueCompontent::UpdateRanks(bool self, bool online, bool first) {
    if (openStatus_ && (self || MoveRobots(online, first) || ranking_.Stale())) {
        ranking_.SortScoreRank();
        SaveRanking();
        EvtManager::Instance().DispatchEvent(EvtName::LeagueRobotUpdate, {LeagueUpdate::Ranking});
    }
}

bool LeagueCompontent::MoveRobots(bool online, bool first) {
    const RobotPace& pace = curConf_->rankrobot;
    const int steps = TakeSteps(lastRankRobotUpdate_, online ? pace.onlineSeconds : pace.offlineSeconds);
    if (steps == 0) {
        return false;
    }
    DataUtils::SaveData(PlayerPrefsKey::LeagueLastRobotUpdate, TimeUtils::DateTimeToString(lastRankRobotUpdate_));

    // The robots spurt while the player is around to see it, as long as the day's budget lasts.
    bool boosted = online || steps == 1;
    for (int step = 0; step < steps; ++step) {
        if (boosted) {
            boosted = robotOnlineTimes_ < pace.boostedSteps;
            SetRobotOnlineTimes(std::min(robotOnlineTimes_, kSecondsPerDay) + 1);
        }
        ranking_.MoveRobots(boosted ? pace.boosted : pace.normal, pace.resting, first && step == 0 ? 0 : pace.leaders);
    }
    return true;
}

void LeagueCompontent::UpdateAllGiftRank(bool online) {
    if (!curConf_ || !curConf_->hasall || totalScore_ >= curConf_->allscoregress.back()) {
        return;
    }
    const CollectivePace& pace = curConf_->robot;
    const int steps = TakeSteps(lastGiftRobotUpdate_, pace.stepSeconds);
    if (steps == 0) {
        return;
    }
    DataUtils::SaveData(PlayerPrefsKey::LeagueLastGiftRobotUpdate, TimeUtils::DateTimeToString(lastGiftRobotUpdate_));

    const GainRange& gain = online || steps == 1 ? pace.live : pace.caughtUp;
    int total = totalScore_;
    for (int step = 0; step < steps; ++step) {
        total = std::min(Counts::Add(total, gain.Draw()), curConf_->allscoregress.back());
    }
    SetTotalScore(total);
    EvtManager::Instance().DispatchEvent(EvtName::LeagueRobotUpdate, {LeagueUpdate::Collective});
}

void LeagueCompontent::AddRobotTimer() {
    robotTimer_.Reset();
    if (openStatus_ && curConf_->hasall && TimeRemains()) {
        robotTimer_ = TimerMgr::Instance().AddLoopTimer(static_cast<float>(curConf_->robot.stepSeconds),
                                                        {this, [this] { UpdateAllGiftRank(/*online=*/true); }}, false,
                                                        TimerData::kEndless, /*byScale=*/false);
    }
}

void LeagueCompontent::SetTotalScore(int total) {
    totalScore_ = total;
    DataUtils::SaveData(PlayerPrefsKey::LeagueTotalScore, total);
}

void LeagueCompontent::SetRobotOnlineTimes(int times) {
    robotOnlineTimes_ = times;
    DataUtils::SaveData(PlayerPrefsKey::LeagueRobotOnlineTimes, times);
}

}  // namespace bellhop
