// The cycle of contests: loading, starting, ending, and the windows that go with it.
#include "liveops/league/LeagueCompontent.h"

#include <algorithm>
#include <utility>

#include "framework/core/StringUtils.h"
#include "framework/core/ZLogger.h"
#include "framework/events/EvtManager.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerMgr.h"
#include "hub/feature/FunctionOpenCompontents.h"
#include "hub/feature/FunctionOpenConf.h"
#include "hub/guide/GuideCompontent.h"
#include "hub/state/GlobCompontents.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueRankConf.h"
#include "ui/reddot/RedPointCompontents.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {

// LoadContest opens a contest only with curConf_ and the tier's row at hand, and all that follows
// the early return relies on both. A contest started by UpdateData has filled its own ranking and
// timers in Start.
void LeagueCompontent::InitData() {
    LoadContest();
    if (!openStatus_) {
        UpdateData();
        return;
    }
    // A lost ranking starts again, and its robots go on from the saved clock.
    if (ScoreRank().empty()) {
        InitRanks();
    }
    CatchUp();
    // The game may have ended between a victory and the ranking that follows it.
    if (!ranking_.Climbed()) {
        UpdateRanks(/*self=*/true, /*online=*/false, /*first=*/false);
    }
    CountDaysSinceEnd();
    if (TimeRemains()) {
        AddRobotTimer();
        AddStatusTimer();
    }
}

void LeagueCompontent::LoadContest() {
    const auto readTime = [](const DataKey& key) { return TimeUtils::StringToDateTime(DataUtils::GetStringData(key)); };
    // With an empty table the upper bound would be 0, below the lower bound of 1.
    const int topTier = std::max(LeagueRankConfMgr::Instance().TopTier(), 1);
    curRank_ = DataUtils::GetIntDataWithin(PlayerPrefsKey::LeagueRank, 1, topTier, 1);
    lastRank_ = curRank_;
    ranking_ = LeagueRanking::Parse(DataUtils::GetStringData(PlayerPrefsKey::LeagueScoreRank));
    ticketsReceved_ = DataUtils::GetIntData(PlayerPrefsKey::LeagueTicketsReceved) == 1;
    curRankGiftReceved_ = DataUtils::GetIntData(PlayerPrefsKey::LeagueRankGiftReceved) == 1;
    robotOnlineTimes_ = DataUtils::GetIntData(PlayerPrefsKey::LeagueRobotOnlineTimes);
    lastRankRobotUpdate_ = readTime(PlayerPrefsKey::LeagueLastRobotUpdate);
    lastGiftRobotUpdate_ = readTime(PlayerPrefsKey::LeagueLastGiftRobotUpdate);
    totalScore_ = std::max(DataUtils::GetIntData(PlayerPrefsKey::LeagueTotalScore), 0);
    // Without a saved mark the loaded total stands in, so goals up to it count as paid. The total
    // must therefore be read first.
    lastTotalScore_ = DataUtils::GetIntData(PlayerPrefsKey::LeaguePaidScore, totalScore_);
    curCfgId_ = DataUtils::GetIntData(PlayerPrefsKey::LeagueCfgId);
    curConf_ = GatherConfMgr::Instance().Find(curCfgId_);
    // HasRankReward reads the two flags loaded above and the end time, so this comes last. A
    // contest that ended without its ticket taken stays closed, and Start then settles its tier
    // from the loaded ranking.
    if (curConf_ && CurRankConf() && !DataUtils::GetStringData(PlayerPrefsKey::LeagueEndTime).empty()) {
        endTime_ = readTime(PlayerPrefsKey::LeagueEndTime);
        openStatus_ = TimeRemains() || HasRankReward();
    }
}

void LeagueCompontent::CountDaysSinceEnd() {
    // The end is the midnight after the contest's day. While it runs this gives -1; a contest held
    // on the 5th ends as the 6th begins, so a look on the 6th gives 0 and one on the 8th gives 2.
    sinceendDays_ = TimeUtils::GetDay(0).DaysSince(endTime_.Date());
    sincelastendDays_ = sinceendDays_;
}

float LeagueCompontent::GetOverTime() const {
    return TimeUtils::GetDifferenceOfSeconds(endTime_, TimeUtils::GetCurrentTime());
}

const LeagueRankConf* LeagueCompontent::CurRankConf() const {
    return LeagueRankConfMgr::Instance().Find(curRank_);
}

// UpdateData does nothing while a contest is open, so this either ranks the running one or starts
// one that the new level has made possible.
void LeagueCompontent::OnLeaveFight() {
    UpdateRanks(/*self=*/false, /*online=*/true, /*first=*/false);
    UpdateData();
}

// Both timers are made anew. AddStatusTimer also checks the end at once, so a contest that ran out
// in the background is dealt with here.
void LeagueCompontent::OnGameShow() {
    if (openStatus_) {
        CatchUp();
        AddRobotTimer();
        AddStatusTimer();
    }
}

void LeagueCompontent::UpdateData() {
    if (MayStart() && PickNextContest()) {
        Start();
    }
}

// The level must lie above the feature's limit and at or below the first number of its param: with
// a limit of 20 and a param beginning with 500, levels 21 to 500 qualify. A missing tier row also
// refuses, because Start reads it unchecked.
bool LeagueCompontent::MayStart() const {
    const FunctionOpenConf* feature = FunctionOpenCompontents::Instance().GetConf(FunctionOpenType::League);
    if (openStatus_ || TimeRemains() || !feature || !CurRankConf()) {
        return false;
    }
    const std::vector<int> actCfgs = StringUtils::ConvertStrToIntList(feature->param);
    const int level = LevelCompontents::Instance().CurMaxLevel();
    return level > feature->limit && !actCfgs.empty() && level <= actCfgs.front();
}

bool LeagueCompontent::PickNextContest() {
    const std::vector<GatherConf>& rows = GatherConfMgr::Instance().GetAllModel();
    const int count = static_cast<int>(rows.size());
    // The ids count from 1, so the last contest's id is the position of the next.
    const int next = curCfgId_ > 0 && curCfgId_ < count ? curCfgId_ : 0;
    const GatherConf* picked = nullptr;
    // Tries each row once, going round the end of the table, with the last contest's own row at
    // the end. With 4 rows and a last id of 2 the positions are 2, 3, 0, 1.
    for (int i = 0; i < count && !picked; ++i) {
        if (const GatherConf& row = rows[(next + i) % count]; LevelCompontents::Instance().TargetIsUnLock(row.target)) {
            picked = &row;
        }
    }
    // When no target is unlocked the id still moves on by one, so the next attempt begins a row
    // further. curConf_ keeps its old value then.
    curCfgId_ = picked ? picked->id : next + 1;
    DataUtils::SaveData(PlayerPrefsKey::LeagueCfgId, curCfgId_);
    if (!picked) {
        ZLogger::LogWarning("没有活动可以开启");
        return false;
    }
    curConf_ = picked;
    return true;
}

// The order matters: the tier change is worked out from the old ranking, ticket flag and day
// count, so it comes before they are reset. A player without an earlier ranking has no end to be
// shown and keeps the tier.
void LeagueCompontent::Start() {
    endUnseen_ = MyRank() != nullptr;
    // The change can reach past either end of the ladder: tier 3 with -4 gives 1, and a promotion
    // from the top tier stays there.
    curRank_ = std::clamp(curRank_ + GetMyRankChangeCount(), 1, LeagueRankConfMgr::Instance().TopTier());
    DataUtils::SaveData(PlayerPrefsKey::LeagueRank, curRank_);
    firstOpen_ = true;
    openStatus_ = true;
    sinceendDays_ = -1;
    endTime_ = TimeUtils::GetDay(1);
    DataUtils::SaveData(PlayerPrefsKey::LeagueEndTime, TimeUtils::DateTimeToString(endTime_));
    SetTicketsReceved(false);
    SetRankGiftReceved(false);
    SetTotalScore(0);
    SetLastTotalScore(0);
    SetRobotOnlineTimes(0);
    // The robots have been at it since the day began.
    lastRankRobotUpdate_ = lastGiftRobotUpdate_ = TimeUtils::GetDay(0);
    DataUtils::SaveData(PlayerPrefsKey::LeagueLastRobotUpdate, TimeUtils::DateTimeToString(lastRankRobotUpdate_));
    DataUtils::SaveData(PlayerPrefsKey::LeagueLastGiftRobotUpdate, TimeUtils::DateTimeToString(lastGiftRobotUpdate_));
    // The length of the ranking comes from the new tier. The robots' clocks and the count of
    // boosted steps must be set by now, because CatchUp uses them up to the present: a start at
    // 18:00 gives the robots 18 hours of steps.
    InitRanks();
    CatchUp(/*first=*/true);
    AddRobotTimer();
    AddStatusTimer();
    // Listeners are told last, when the ranking, total and timers are in place.
    EvtManager::Instance().DispatchEvent(EvtName::ActivityOpen, {FunctionOpenType::League});
}

// The caller keeps the result on the ladder.
int LeagueCompontent::GetMyRankChangeCount() const {
    if (!MyRank()) {
        return 0;
    }
    // A contest whose ticket was never taken costs one tier, whatever its rank and however long ago it ended: a start
    // of play after it can tell neither, and a game that ran across its end or woke days later goes by the same rule.
    if (!ticketsReceved_) {
        return -1;
    }
    const bool promoted = MyRank()->currank <= CurRankConf()->uplv;
    const bool demoted = MyRank()->currank >= CurRankConf()->downlv;
    // Each day that the reward was left waiting costs a tier on top of the result. After 2 days a
    // promotion gives -2 + 1 = -1 and a demotion -3. In the top tier a promotion adds nothing, or
    // it would win back one of the lost days.
    if (sinceendDays_ > 0) {
        const bool canRise = curRank_ < LeagueRankConfMgr::Instance().TopTier();
        return -sinceendDays_ + (demoted ? -1 : promoted && canRise ? 1 : 0);
    }
    return promoted ? 1 : demoted ? -1 : 0;
}

// The windows are watched only after the end, so a renewed timer drops the listeners. The direct
// call at the bottom puts them back if the contest is already over.
void LeagueCompontent::AddStatusTimer() {
    WatchWindows(false);
    statusTimer_.Reset();
    // One timer until midnight would fall behind the clock whenever the game is suspended.
    statusTimer_ = TimerMgr::Instance().AddLoopTimer(1, {this, &LeagueCompontent::OnOpenTimeEnd}, false,
                                                     TimerData::kEndless, /*byScale=*/false);
    OnOpenTimeEnd();
}

void LeagueCompontent::OnOpenTimeEnd() {
    if (TimeRemains()) {
        return;
    }
    // The simulations reach the end before their timer goes, so the windows that follow show the
    // final ranks.
    CatchUpToEnd();
    statusTimer_.Reset();
    robotTimer_.Reset();
    WatchWindows(true);
    // The hub may already be at rest, with no window left to hide and trigger the check.
    ScheduleEndCheck();
}

void LeagueCompontent::WatchWindows(bool watch) {
    // Acts on a change alone, so repeated calls never add a listener twice.
    if (std::exchange(watchingWindows_, watch) == watch) {
        return;
    }
    for (const std::string_view event : {EvtName::OnWinHide, EvtName::AutoPopEnd}) {
        if (watch) {
            EvtManager::Instance().AddListener(event, {this, &LeagueCompontent::ScheduleEndCheck});
        } else {
            EvtManager::Instance().RemoveListener(event, {this, &LeagueCompontent::ScheduleEndCheck});
        }
    }
}

// A window that has just hidden may yet open the next one.
void LeagueCompontent::ScheduleEndCheck() {
    TimerMgr::Instance().AddTimer(0, {this, &LeagueCompontent::CheckEnd}, /*byScale=*/false);
}

// Runs a timer turn after it was asked for, so the contest may have been settled or replaced
// meanwhile, and its state is tested again. If the hub is busy the listeners stay, and the next
// window to hide brings another try.
void LeagueCompontent::CheckEnd() {
    WindowMgr& windows = WindowMgr::Instance();
    const bool hubAtRest = windows.HasShow(WinName::Main) && !windows.PopPanelHasChildShow() &&
                           !LevelMgr::Instance().IsAutoOpening() && !GuideCompontent::Instance().Guideing();
    if (!hubAtRest || !openStatus_ || TimeRemains()) {
        return;
    }
    // Otherwise the hiding of the window opened below would open it again.
    WatchWindows(false);
    if (HasRankReward()) {
        windows.OpenWin(WinName::LeagueRank);
    } else if (!ticketsReceved_) {
        EndWithoutReward();
    }
}

void LeagueCompontent::ResetStatus() {
    // The next contest's tier goes by this one's final rank.
    CatchUpToEnd();
    // MayStart refuses while a contest is open, and Start moves curRank_, so the flag is cleared
    // and the old tier kept before UpdateData. CatchUpToEnd, on the other hand, needs the contest
    // still open.
    openStatus_ = false;
    lastRank_ = curRank_;
    UpdateData();
    // Every caller goes on to show how the contest ended.
    endUnseen_ = false;
    // If the next contest has started, Start has already sent ActivityOpen, and the league never
    // counts as closed in between.
    if (!openStatus_) {
        EvtManager::Instance().DispatchEvent(EvtName::ActivityClose, {FunctionOpenType::League});
    }
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::League);
}

void LeagueCompontent::EndWithoutReward() {
    ResetStatus();
    WindowMgr::Instance().OpenWin(WinName::LeagueEnd);
}

void LeagueCompontent::OnEndWinHide() {
    // The tier change has now been seen. Start leaves lastRank_ and sincelastendDays_ alone, so
    // until this point they still describe the settled contest.
    lastRank_ = curRank_;
    if (openStatus_) {
        WindowMgr::Instance().OpenWin(WinName::GatherBegin);
        // AutoOpenWin would otherwise announce the same contest a second time.
        firstOpen_ = false;
        sincelastendDays_ = sinceendDays_;
    }
}

// The order is the priority: the old contest's end, the new one's start, then rewards. An empty
// result means that the league has no window to open.
std::string_view LeagueCompontent::WindowDue() const {
    // Its closing announces the new contest.
    if (endUnseen_) {
        return WinName::LeagueEnd;
    }
    if (firstOpen_ && TimeRemains()) {
        return WinName::GatherBegin;
    }
    if (HasTicketsReward()) {
        return WinName::Gather;
    }
    if (HasRankReward()) {
        return WinName::LeagueRank;
    }
    // What is left are mere reminders, shown after a login while the contest runs. The one for the
    // ticket comes once a day, by the mark that AutoOpenWin saves.
    if (LevelMgr::Instance().enterMainStatus != EnterMainStatus::Login || !TimeRemains()) {
        return {};
    }
    if (ticketsReceved_) {
        return curRankGiftReceved_ ? std::string_view() : WinName::LeagueRank;
    }
    return GlobCompontents::Instance().CheckTodayComplate(WinName::Gather) ? std::string_view() : WinName::Gather;
}

bool LeagueCompontent::AutoOpenWin() {
    const std::string_view window = openStatus_ ? WindowDue() : std::string_view();
    if (window.empty()) {
        return false;
    }
    // Each window's mark is set before it opens, so it has its turn once. After LeagueEnd
    // firstOpen_ stays set, and OnEndWinHide clears it when it announces the new contest.
    if (window == WinName::LeagueEnd) {
        endUnseen_ = false;
    } else if (window == WinName::GatherBegin) {
        firstOpen_ = false;
    } else if (window == WinName::Gather) {
        GlobCompontents::Instance().SaveTodayComplateTime(WinName::Gather);
    }
    WindowMgr::Instance().OpenWin(window);
    return true;
}

}  // namespace bellhop
