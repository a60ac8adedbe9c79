// The skeleton, the skin and the animation names of Guest.

#include <fmt/format.h>

#include <utility>

#include "engine/scene/Node.h"
#include "framework/audio/SoundMgr.h"
#include "level/entity/AniColumn.h"
#include "level/entity/AniName.h"
#include "level/entity/EntityMgr.h"
#include "level/guest/Guest.h"
#include "level/guest/GuestAniShineConf.h"

namespace bellhop {
namespace {

constexpr int kFirstSingerNeed = 15820;
constexpr int kLastSingerNeed = 15822;

// The plain walk is absent because its column depends on the mood; GetAniName answers it through
// WalkInMood.
constexpr AniColumn<GuestAniShineConf> kGuestColumns[] = {
    {AniName::happy, &GuestAniShineConf::happy},       {AniName::angry, &GuestAniShineConf::angry},
    {AniName::order, &GuestAniShineConf::order},       {AniName::sittowalk, &GuestAniShineConf::sittowalk},
    {AniName::get, &GuestAniShineConf::get},           {AniName::walktosit, &GuestAniShineConf::walktosit},
    {AniName::sitwait1, &GuestAniShineConf::sitwait1}, {AniName::eat, &GuestAniShineConf::eat},
    {AniName::wait1, &GuestAniShineConf::wait1, true}, {AniName::wait2, &GuestAniShineConf::wait2, true},
    {AniName::wait3, &GuestAniShineConf::wait3, true}, {AniName::walkangry, &GuestAniShineConf::walkangry, true},
};

const std::string& WalkInMood(const GuestAniShineConf& look, WaitType gear) {
    // Anything but green or yellow walks angrily, so an unexpected gear does too.
    if (gear == WaitType::Green) {
        return look.walkhappy;
    }
    return gear == WaitType::Yellow ? look.walk : look.walkangry;
}

// Both ends of the range are included. Any other need gives an empty path, which ReLoadSpine takes
// as a wish to keep the present skeleton.
std::string SingerSkeleton(int needId) {
    const bool known = needId >= kFirstSingerNeed && needId <= kLastSingerNeed;
    return known ? fmt::format("Assets/Rigs/People/Singer{}.rig", needId) : "";
}

}  // namespace

std::string Guest::GetSpinePath() {
    switch (FirstStop()) {
        case OrderType::Arena:
            // For a singer the look follows from the need, so asking for the path also sets
            // curNeedId. ShowSelfNeed calls this again for each need, before the count goes down.
            curNeedId = GetCurSelfNeedId();
            return SingerSkeleton(curNeedId);
        case OrderType::BathHouse:
            return EntityMgr::Instance().GetGuestSpinePath(OrderType::BathHouse);
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            // Both halves of a pair share the skeleton stored under DoublePepLeft; SetSkin tells
            // them apart.
            return EntityMgr::Instance().GetGuestSpinePath(OrderType::DoublePepLeft);
        default:
            return EntityMgr::Instance().GetGuestSpinePath(OrderType::Other);
    }
}

void Guest::ReLoadSpine(const std::string& path) {
    // Nothing is loaded for the same or an empty path, but a reused guest may have another first
    // stop, so its row and skin are still refreshed.
    if (path == curSpinePath || path.empty()) {
        ReLoadShineConf();
        SetSkin(false);
    } else {
        Actor::ReLoadSpine(path);
    }
}

void Guest::OnReLoad() {
    Actor::OnReLoad();
    SetSkin(true);
}

void Guest::ReLoadShineConf() {
    // Singers have no rows: they use the names of whichever look came before.
    if (FirstStop() != OrderType::Arena || curSpinePath == kPrefabSkeleton) {
        shineConf_ = GuestAniShineConfMgr::Instance().GetModel(curSpinePath);
    }
}

// Only the two halves of a pair have skins of their own. If their skeleton was not reloaded, the
// current animation is played again after the change of skin.
void Guest::SetSkin(bool reload) {
    const OrderType first = FirstStop();
    if (first != OrderType::DoublePepLeft && first != OrderType::DoublePepRight) {
        aniCtl.SetSkin("default", true);
        return;
    }
    aniCtl.SetSkin(first == OrderType::DoublePepLeft ? "skin_1" : "skin_2", reload);
    if (!reload) {
        PlayAni(curAniName);
    }
}

void Guest::ShowBody(bool show) {
    // Only the Spine node turns transparent. The guest stays active, unlike one in a room, whose
    // whole object is switched off.
    gameObject->At("Spine").opacity = show ? 1 : 0;
}

// Rewrites the requested name in place with the one this look uses. Without a row the name stays
// as it is.
void Guest::GetAniName(AniRequest& ani) const {
    if (!shineConf_) {
        return;
    }
    if (ani.name == AniName::walk) {
        ani = {WalkInMood(*shineConf_, curWaitType_), true, ani.layer};
    } else {
        MapAniName(ani, *shineConf_, kGuestColumns);
    }
}

// The voice is chosen by the general name, before the base class deals with the look's own. Only
// happy and angry have one, and a sound of 0 in the row means silence.
void Guest::PlayAni(std::string_view aniName, Action done, bool loop, int layer) {
    int voice = 0;
    if (shineConf_ && aniName == AniName::happy) {
        voice = shineConf_->happysound;
    } else if (shineConf_ && aniName == AniName::angry) {
        voice = shineConf_->angrysound;
    }
    Actor::PlayAni(aniName, std::move(done), loop, layer);
    if (voice != 0) {
        SoundMgr::Instance().PlaySound(voice);
    }
}

void Guest::PlayThen(std::string_view first, std::string_view next, bool loopNext) {
    PlayAni(first);
    // Queued behind the first animation, so it starts when that one is over.
    AddAni(next, {}, loopNext);
}

}  // namespace bellhop
