/*
 * Counts down the time of a job and draws what is left as the fill of a clock. After Init, Show
 * registers an update with TimerMgr, and that update calls onEnd_ when the time is up. Hide has to
 * follow before Show can start another countdown, since showed_ stays set at the end.
 */
#include "level/installation/MakeProgress.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/time/TimerMgr.h"
#include "level/progress/LevelCompontents.h"
#include "ui/widgets/UIExp.h"

namespace bellhop {
namespace {

struct ClockSprites {
    const char* bg;
    const char* progress;
};

constexpr ClockSprites kNormalClock{"clock1", "Assets/Arts/Textures/Scenes/FillShader/clock2.png"};
constexpr ClockSprites kBoostedClock{"clock3", "Assets/Arts/Textures/Scenes/FillShader/clock4.png"};

}  // namespace

void MakeProgress::Init(Node* clock, Action onEnd) {
    onEnd_ = std::move(onEnd);
    if (clock) {
        spBg_ = clock->Require<SpriteRenderer>("bg");
        spProgress_ = clock->Require<SpriteRenderer>("progress");
        clock_ = clock;
        clock->SetActive(false);
    }
}

void MakeProgress::Show(float time) {
    if (std::exchange(showed_, true)) {
        return;
    }
    totalTime_ = time;
    curTime_ = time;
    TimerMgr::Instance().AddUpdate({this, &MakeProgress::UpdateProgress});
    if (clock_) {
        // Chosen once per countdown; any rate other than 1 gives the boosted look.
        const ClockSprites& sprites = LevelCompontents::Instance().makeSpeedRate == 1 ? kNormalClock : kBoostedClock;
        UIExp::SetSRSprite(spBg_, sprites.bg);
        UIExp::SetSRSprite(spProgress_, sprites.progress);
        spProgress_->fill.amount = 1;
        clock_->SetActive(true);
    }
}

void MakeProgress::Hide() {
    TimerMgr::Instance().RemoveUpdate({this, &MakeProgress::UpdateProgress});
    showed_ = false;
    if (clock_) {
        clock_->SetActive(false);
    }
}

void MakeProgress::UpdateProgress() {
    if (pause_) {
        return;
    }
    curTime_ -= Time::Delta();
    if (spProgress_) {
        // ChangeSpeed scales curTime_ but not totalTime_: with 3 of 4 seconds left, a rate of 0.5
        // leaves 1.5, and the fill drops from 0.75 to 0.375. A total of 0 is never divided by, as
        // curTime_ isn't above 0 then.
        spProgress_->fill.amount = curTime_ > 0 ? curTime_ / totalTime_ : 0;
    }
    if (curTime_ <= 0) {
        // Removed before onEnd_ runs, so the end is reported once and the callback may call Hide
        // and Show for the next countdown.
        TimerMgr::Instance().RemoveUpdate({this, &MakeProgress::UpdateProgress});
        onEnd_();
    }
}

}  // namespace bellhop
