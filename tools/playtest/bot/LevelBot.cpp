/*
 * Plays a level step by step, turning what Floor reports into taps on the screen. PlayFor waits
 * for the fight to begin and then repeats Step until the level is decided or the time is up; Play
 * adds the verdict. A step answers a phone dialog or the tutorial first, and looks at the floor
 * only when nothing covers it. There the waiter, the choice of a lodging and the receptionist are
 * tried in turn, and the first tap ends the step. The pause that follows sets the pace.
 */
#include "playtest/bot/LevelBot.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/wiring/StandIns.h"
#include "engine/scene/Canvas.h"
#include "engine/world/Camera.h"
#include "hub/scene/SceneControl.h"
#include "level/entity/EntityMgr.h"
#include "level/fight/FightLogic.h"
#include "level/guest/Guest.h"
#include "level/installation/Lodging.h"
#include "level/progress/LevelCompontents.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Waiter.h"
#include "level/stop/AttachControl.h"
#include "playtest/bot/Tutorial.h"
#include "playtest/bot/WaiterPlan.h"
#include "playtest/driver/Widgets.h"
#include "ui/window/WindowMgr.h"

namespace bellhop {
namespace {

constexpr double kGlanceSeconds = 0.1;
/// No level lasts this long, the tutorial's pauses included.
constexpr double kLongestLevelSeconds = 900;

bool IsFree(const Character& staff) {
    return staff.GetOrderNum() == 0 && staff.behaviorStatus == BehaviorStatus::Idle;
}

bool GreenMatters() {
    const LevelCompontents& level = LevelCompontents::Instance();
    return level.IsCurTarget(TargetTpye::Like) || level.IsCurTarget(TargetTpye::Smile);
}

/// A window stays on top of the floor, and takes its touches, until its closing clip has run.
bool WindowOnTop() {
    const std::vector<Node*> pops = WindowMgr::Instance().PopPanel().Children();
    return std::ranges::any_of(pops, [](const Node* pop) { return pop->ActiveInScene(); });
}

}  // namespace

Vec2 TapPointOf(const AttachControl& stop) {
    const auto& stops = LevelMgr::Instance().sceneCtl->attachCtls;
    // Tries the middle first, then points halfway between it and each edge, so a stop that is
    // partly covered can still be tapped.
    for (const Vec2 fraction : {Vec2{0.5F, 0.5F}, {0.5F, 0.25F}, {0.25F, 0.5F}, {0.75F, 0.5F}, {0.5F, 0.75F}}) {
        const Vec2 world = stop.tapRect.At(fraction);
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        // Where stops overlap, the first one in the scene's list is taken as the receiver of the
        // click, so the point will do only if that is this stop. It must also lie on the screen
        // with no widget over it.
        const auto hit = std::ranges::find_if(stops, [world](const auto& other) { return other->CheckClick(world); });
        if (hit != stops.end() && hit->get() == &stop && Rect{{}, kScreenSize}.Contains(point) &&
            PointerRouter::HitTest(point).empty()) {
            return point;
        }
    }
    const Vec2 middle = Camera::Main()->WorldToScreen(stop.tapRect.Center());
    const std::vector<Node*> cover = PointerRouter::HitTest(middle);
    throw PlaytestFailure(fmt::format(
        "the stop \"{}\" is covered or off the screen: its middle, {:.0f} {:.0f}, is under {}; {}", stop.name, middle.x,
        middle.y, cover.empty() ? "nothing" : cover.front()->Path(), DescribeScreen()));
}

bool LevelBot::Play() {
    PlayFor(kLongestLevelSeconds);
    // Still undecided here means that PlayFor ran out of time, which is not the same as a lost
    // level.
    if (Undecided()) {
        throw PlaytestFailure("the level does not end");
    }
    return !FightLogic::Instance().Fighting() && LevelCompontents::Instance().isVictory;
}

void LevelBot::PlayFor(double seconds) {
    const auto begun = [this] {
        FollowTutorial(driver_);
        return FightLogic::Instance().Fighting();
    };
    // The wait is a tenth of the longest level, or 90 seconds, and the tutorial is followed
    // meanwhile because it may stand before the start.
    driver_.Until(begun, "a level to begin", kLongestLevelSeconds / 10);
    // Taken once the fight runs, as the mark against which Undecided recognises a new failure.
    failuresAtStart_ = LevelCompontents::Instance().failNum;
    for (const std::int64_t start = driver_.PlayedFrames(); Undecided() && driver_.SecondsSince(start) < seconds;) {
        Step();
        // Copies only while the fight runs, so the last copy survives the end of the level.
        if (FightLogic::Instance().Fighting()) {
            statistics = LevelCompontents::Instance().statistics;
        }
        driver_.RequireCleanLog();
    }
}

bool LevelBot::Undecided() const {
    // A failure decides the level even while the fight still counts as running.
    return FightLogic::Instance().Fighting() && LevelCompontents::Instance().failNum == failuresAtStart_;
}

void LevelBot::Step() {
    const WindowMgr& windows = WindowMgr::Instance();
    // A dialog of the phone, such as the one that the back key opens, covers the level until it is answered.
    const bool phoneAsks = StandIns::Instance().Host().CurrentDialog() != nullptr;
    bool tapped = (phoneAsks && driver_.TryTap("Host/btnCancel")) || FollowTutorial(driver_);
    // The floor is left alone while a phone dialog is open, even if its cancel button could not be
    // tapped.
    if (!tapped && !phoneAsks && !TutorialCoversScreen() && !FightLogic::Instance().Pause() && windows.CanClick() &&
        !WindowOnTop()) {
        floor_.Look(driver_, pace.noticeSeconds);
        tapped = SendWaiter() || ChooseLodging() || SendReceptionist();
    }
    driver_.Wait(tapped ? pace.tapSeconds : kGlanceSeconds);
}

bool LevelBot::ChooseLodging() {
    const Guest* guest = EntityMgr::Instance().curCheckInGuest;
    const AttachControl* stop = guest && guest->HasNeed() ? Floor::LodgingFor(*guest) : nullptr;
    // LodgingFor may also name an idle room, but only one on standby is tapped; until then the
    // guest is left to the receptionist.
    return stop && stop->InstallationAs<Lodging>()->roomStatus == RoomStatus::StandBy && TapStop(*stop);
}

bool LevelBot::SendReceptionist() {
    // The smallest value goes first: 20 seconds at weight 2 give 10 and come before 15 at weight
    // 1. If the level counts moods, the time left in green is used, but with a second or less of
    // it the job is judged by patience instead.
    const auto pressure = [green = GreenMatters()](const Job& job) {
        return (green && job.greenFor > 1 ? job.greenFor : job.patientFor) / job.weight;
    };
    const auto job = std::ranges::min_element(floor_.deskJobs, {}, pressure);
    // The end check comes first, as an empty list has no job to read.
    return job != floor_.deskJobs.end() && IsFree(*EntityMgr::Instance().receptionist) && TapStop(*job->stop);
}

bool LevelBot::SendWaiter() {
    const Character& waiter = *EntityMgr::Instance().waiter;
    if (!IsFree(waiter) || floor_.waiterJobs.empty()) {
        return false;
    }
    const WaiterPlan plan(floor_, waiter, GreenMatters());
    if (plan.NextStop()) {
        return TapStop(*plan.NextStop());
    }
    // With no stop to go to and no free hand, the waiter is made to empty one, unless throwing
    // things away would fail the level.
    return plan.OutOfHands() && !LevelCompontents::Instance().HasSomeCondition(FailCondition::Throw) &&
           driver_.TryTap("FightWin/btnLeftHand");
}

bool LevelBot::TapStop(const AttachControl& stop) {
    ++taps[stop.attachType];
    driver_.TapAt(TapPointOf(stop));
    return true;
}

}  // namespace bellhop
