#include "level/fight/GuestSpawner.h"

#include "framework/core/ZLogger.h"
#include "framework/time/TimerMgr.h"
#include "level/config/GuestOrderConf.h"
#include "level/entity/EntityMgr.h"
#include "level/progress/LevelCompontents.h"

namespace bellhop {
namespace {

/// Seconds between two guests, unless the second has a delay of its own.
constexpr float kGuestGap = 3;

}  // namespace

void GuestSpawner::Start() {
    reliveGuest_ = false;
    fightingGuest_ = 0;
    AddGuestCreatTimer(0);
}

void GuestSpawner::Stop() {
    creatTimer_.Reset();
    nextGuest_ = nullptr;
    fightingGuest_ = 0;
}

void GuestSpawner::RestartAfterRevive() {
    reliveGuest_ = true;
    creatTimer_.Reset();
    nextGuest_ = LevelCompontents::Instance().GetGuest(reliveGuest_);
    CreatGuest();
}

bool GuestSpawner::OnGuestLeave() {
    --fightingGuest_;
    return fightingGuest_ == 0 && !nextGuest_ && LevelCompontents::Instance().TotalGuest() == 0;
}

void GuestSpawner::AddGuestCreatTimer(float lastDelay) {
    nextGuest_ = LevelCompontents::Instance().GetGuest(reliveGuest_);
    if (!nextGuest_) {
        return;
    }
    const float delay = nextGuest_->appearDelay > 0 ? nextGuest_->appearDelay : lastDelay;
    if (delay > 0) {
        creatTimer_ = TimerMgr::Instance().AddTimer(delay, {this, &GuestSpawner::CreatGuest});
    } else {
        CreatGuest();
    }
}

void GuestSpawner::CreatGuest() {
    if (!nextGuest_) {
        ZLogger::LogError("创建客人时异常");
        return;
    }
    const GuestOrderConf& guest = *nextGuest_;
    if (!RunningLevel::NotIncludedTotalGuest(guest.FirstStop())) {
        ++fightingGuest_;
        LevelCompontents::Instance().ChangeGuestNum(-1);
    }
    // The next guest is scheduled first, so that nothing this one does can look like the end of the guests.
    AddGuestCreatTimer(kGuestGap);
    EntityMgr::Instance().CreateGuest(guest);
}

}  // namespace bellhop
