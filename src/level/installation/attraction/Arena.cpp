/*
 * Plays the crowd, lights and song of a show as its singer waits, sings and leaves. No separate
 * state is kept for the stage: the current animation names of the two skeletons tell which
 * transition has to come next. The song is a looping timer that starts the work sound again and
 * again, so ending it takes both the timer and the sound, which StopSong handles together.
 */
#include "level/installation/attraction/Arena.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/audio/SoundMgr.h"
#include "framework/presentation/SpineAniHandle.h"
#include "framework/time/TimerMgr.h"
#include "level/installation/HotelInstallationModel.h"

namespace bellhop {
namespace {

// The crowd's loops.
constexpr const char* kNoCrowd = "noone";
constexpr const char* kSomeCrowd = "some";
constexpr const char* kFullCrowd = "all";

constexpr const char* kLightsOff = "close";
constexpr const char* kLightsOn = "open";
constexpr const char* kSpotlightOff = "ren-close";
constexpr const char* kSpotlightOn = "ren-open";
// OnSing picks one of these at random for each song.
constexpr std::array kShowLights{"stand-hong", "stand-huang", "stand-lan"};

// A singer's show outlasts the song, so the song starts again this often; a level's pause holds the next start.
constexpr float kRefrainSeconds = 3.2F;

void PlayThenLoop(SpineAniHandle& skeleton, const char* first, const char* loop) {
    // The loop is queued behind the first animation, so a transition plays out before the steady
    // state begins.
    skeleton.PlayAniByName(first);
    skeleton.AddAniByName(loop, true);
}

}  // namespace

Arena::Arena(HotelInstallationModel& model, const HotelInstallationConf& conf)
    : HotelInstallation(model, conf),
      qunZong_(model.Part("QunZong").Require<SpineAniHandle>()),
      light_(model.Part("Light").Require<SpineAniHandle>()) {
    qunZong_->node().SetActive(false);
    light_->node().SetActive(false);
}

void Arena::OnFightStart() {
    HotelInstallation::OnFightStart();
    // The constructor hides the crowd and the lights, and in a locked arena they stay hidden.
    if (unLock) {
        qunZong_->node().SetActive(true);
        qunZong_->PlayAniByName(kNoCrowd);
        light_->node().SetActive(true);
        light_->PlayAniByName(kLightsOff);
    }
}

void Arena::ResetData() {
    HotelInstallation::ResetData();
    StopSong();
    if (unLock) {
        light_->PlayAniByName(kLightsOff);
        // Queued and not played at once, so the crowd's current animation isn't cut off.
        qunZong_->AddAniByName(kNoCrowd, true);
    }
}

void Arena::OnPause() {
    HotelInstallation::OnPause();
    // The refrain's timer stands still with the level; the song must not sing on into a pause or the revive offer.
    SoundMgr::Instance().StopSoundById(thingModel->workSoundId);
}

void Arena::OnClick(AttachControl& attacher) {
    if (WaitingGuest(attacher)) {
        HotelInstallation::OnClick(attacher);
    }
}

void Arena::OnGuestShowNeed(bool /*first*/) {
    StopSong();
    // An empty arena fills up to some, while any other crowd is taken to be a full one that thins
    // out after a song. Both end in the same loop, which OnGuestLeave recognises by name.
    PlayThenLoop(*qunZong_, qunZong_->GetCurAniName() == kNoCrowd ? "noneToSome" : "allToSome", kSomeCrowd);
    if (light_->GetCurAniName() == kLightsOff) {
        light_->PlayAniByName(kLightsOn, true);
    } else {
        // With the lights already on, the spotlight goes out first and the general light comes
        // back after it.
        PlayThenLoop(*light_, kSpotlightOff, kLightsOn);
    }
}

void Arena::OnSing() {
    PlayThenLoop(*qunZong_, "someToAll", kFullCrowd);
    PlayThenLoop(*light_, kSpotlightOn, kShowLights[Random::Level().Index(kShowLights)]);
    // Drops the timer of an earlier song, so that two of them can't play the sound side by side.
    songTimer_.Reset();
    songTimer_ = TimerMgr::Instance().AddLoopTimer(
        kRefrainSeconds, {this, [this] { SoundMgr::Instance().PlaySound(thingModel->workSoundId); }}, /*firstdo=*/true);
}

void Arena::OnSingerAngry() {
    PlayThenLoop(*qunZong_, "someToNone", kNoCrowd);
    EndShow();
}

void Arena::OnSingerLeave() {
    // A full crowd leaves in two steps, from all to some and from some to none, before the empty
    // loop.
    qunZong_->PlayAniByName("allToSome");
    qunZong_->AddAniByName("someToNone");
    qunZong_->AddAniByName(kNoCrowd, true);
    EndShow();
}

void Arena::OnGuestLeave() {
    // Tells how far the show had come: a full crowd means that the singer sang, and some crowd
    // that the guest leaves unserved. With any other animation the crowd goes straight to the
    // empty loop.
    const std::string crowd = qunZong_->GetCurAniName();
    if (crowd == kFullCrowd) {
        OnSingerLeave();
    } else if (crowd == kSomeCrowd) {
        OnSingerAngry();
    } else {
        qunZong_->PlayAniByName(kNoCrowd, true);
        EndShow();
    }
}

void Arena::StopSong() {
    // The timer goes first, so that it can't start the sound again after the stop.
    songTimer_.Reset();
    SoundMgr::Instance().StopSoundById(thingModel->workSoundId);
}

void Arena::EndShow() {
    StopSong();
    light_->PlayAniByName(kSpotlightOff);
    light_->AddAniByName(kLightsOff);
}

}  // namespace bellhop
