/*
 * Drives the league's button: which window a tap opens, what its icon and countdown show, and what
 * plays after a level. LeagueCompontent supplies the contest's state, and the counts of the last
 * level come from LevelCompontents. Refresh sets up the look, and OnAutoOpenEnd plays the effects
 * when the main window is entered from a level.
 */
#include "liveops/league/LeagueButton.h"

#include "framework/time/TimerMgr.h"
#include "hub/feature/FunctionOpenCheck.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "liveops/league/GatherConf.h"
#include "liveops/league/LeagueCompontent.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr const char* kClimbNote = "Assets/Prefabs/Windows/LeagueUp.prefab";
constexpr float kClimbNoteSeconds = 3;

int CollectedInLastLevel(TargetTpye target) {
    const LevelCompontents& level = LevelCompontents::Instance();
    switch (target) {
        case TargetTpye::MatchKey:
            return level.MatchkeyCount();
        case TargetTpye::Like:
            return level.LikeCount();
        case TargetTpye::Smile:
            return level.SmileCount();
        default:
            // Other targets count 0, which keeps OnAutoOpenEnd from flying icons.
            return 0;
    }
}

}  // namespace

bool LeagueButton::Open() const {
    return LeagueCompontent::Instance().OpenStatus();
}

void LeagueButton::OnClick() {
    // Before the ticket is received a tap leads to the contest, afterwards to the ranking.
    OpenByPlayer(LeagueCompontent::Instance().TicketsReceved() ? WinName::LeagueRank : WinName::Gather);
}

void LeagueButton::Refresh() {
    const LeagueCompontent& league = LeagueCompontent::Instance();
    if (league.TimeRemains()) {
        button.StartCountdown();
    } else {
        button.UpdateTime();
    }
    if (league.CurConf()) {
        button.SetSprite(league.CurConf()->ButtonIcon());
    }
}

float LeagueButton::OverTime() const {
    return LeagueCompontent::Instance().GetOverTime();
}

void LeagueButton::OnAutoOpenEnd() {
    const LeagueCompontent& league = LeagueCompontent::Instance();
    // Closing a window such as the fitting room sets another status, so the last level's
    // collection is not flown again then.
    if (!league.OpenStatus() || LevelMgr::Instance().enterMainStatus != EnterMainStatus::FromLevel) {
        return;
    }
    const LevelCompontents& level = LevelCompontents::Instance();
    const TargetTpye target = league.CurConf()->target;
    // With Like as the target, 5 likes in a won level pass 5 to the animation; a lost level flies
    // nothing.
    if (const int count = CollectedInLastLevel(target); count > 0 && level.isVictory) {
        button.PlayRewardFlyAni(FlyFrom::Right, count, level.GetTargetIcon(target));
    }
    // Does not depend on the victory: a climb is announced after a lost level too.
    if (league.TicketsReceved() && league.Ranking().Climbed()) {
        climbNote_.Show(kClimbNote, WindowMgr::Instance().TipPanel());
        TimerMgr::Instance().AddTimer(kClimbNoteSeconds, {&climbNote_, &PrefabSlot::Clear});
    }
}

}  // namespace bellhop
