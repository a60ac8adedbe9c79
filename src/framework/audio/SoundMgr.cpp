/*
 * Takes a sound from its table row to a channel in stages: exclusions, choice of channel, loading
 * of the clip, delay, start. Between request and start the sound lives in `pending_`, which both
 * reserves its channel and keeps its callbacks alive, so stopping a sound means dealing with that
 * list as well as with the channels. Clips are cached by address, and one load serves an address
 * at a time. Volume changes over time are left to `ramps_`, which is cleared for a channel before
 * a new clip starts on it.
 */
#include "framework/audio/SoundMgr.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/SoundConf.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimerMgr.h"

namespace bellhop {
namespace {

const SoundConf* FindSound(int id) {
    return id == Sound::None ? nullptr : SoundConfMgr::Instance().GetModel(id);
}

bool Holds(const AudioChannel& source, const SoundConf& conf) {
    return source.Clip() && source.Clip()->Name() == conf.name;
}

}  // namespace

void SoundMgr::Init() {
    // A switch that was never saved counts as on.
    audioSwitch_ = DataUtils::GetIntData(AudioSwitchKey, 1) == 1;
    musicSwitch_ = DataUtils::GetIntData(MusicSwitchKey, 1) == 1;
}

AudioChannel* SoundMgr::PlaySound(int id) {
    const SoundConf* conf = FindSound(id);
    if (!conf) {
        return nullptr;
    }
    // Comes before the refusal check, so the sounds it names are stopped even when this one is
    // then refused.
    StopExcluded(*conf);
    if (IsRefused(*conf)) {
        return nullptr;
    }
    AudioChannel& source = GetIdleSource();
    PlaySound(*conf, source, conf->soundType);
    return &source;
}

void SoundMgr::PlaySound(const SoundConf& soundConf, AudioChannel& source, SoundType soundType) {
    // A new request lifts an earlier order to mute or pause all effects, so these flags reach only
    // sounds that were requested before the order.
    pauseAllAudio_ = false;
    muteAllAudio_ = false;
    if (soundType != SoundType::Music && soundType != SoundType::Audio) {
        return;
    }
    // Held by pointer so that its address, which the callbacks below capture, stays the same while
    // the vector grows or shrinks.
    PendingSound* pending = pending_.emplace_back(std::make_unique<PendingSound>()).get();
    pending->conf = &soundConf;
    // Music goes to the one music channel, whichever `source` was passed.
    pending->source = soundType == SoundType::Music ? &bgAudioSource_ : &source;
    const auto waitForDelay = [this, pending](const Clip& clip) {
        // Bound to `pending` just as the load callback is, so erasing the entry cancels the sound
        // during the delay too.
        const Action start{pending, [this, pending, clip] { Start(*pending, clip); }};
        TimerMgr::Instance().AddTimer(pending->conf->delay, start, /*byScale=*/false);
    };
    if (!LoadClip(soundConf, {pending, waitForDelay})) {
        // Another request already waits for this clip, so this one gives up its channel again.
        Forget(*pending);
    }
}

void SoundMgr::PlaySoundByClip(const Clip& audioClip, SoundType soundType) {
    if (soundType == SoundType::Music) {
        PlayMusic(audioClip, nullptr);
    } else if (soundType == SoundType::Audio) {
        PlayAudio(audioClip, nullptr, GetIdleSource());
    }
}

void SoundMgr::StopSoundById(int id) {
    const SoundConf* conf = FindSound(id);
    if (!conf) {
        return;
    }
    if (conf->soundType == SoundType::Music) {
        StopMusic();
        return;
    }
    // Compares addresses, not ids, so rows that share a clip are cancelled together.
    std::erase_if(pending_, [&](const auto& pending) { return pending->conf->res == conf->res; });
    for (const auto& source : cacheSource_) {
        if (Holds(*source, *conf)) {
            Silence(*source, conf->fadeoutTime);
        }
    }
}

void SoundMgr::StopSoundBySource(AudioChannel& source, float fadeoutTime) {
    // Without this, a sound still loading or waiting out its delay would start on the channel
    // after it was stopped.
    Cancel(source);
    Silence(source, fadeoutTime);
}

void SoundMgr::StopAllAudio() {
    for (const auto& source : cacheSource_) {
        Cancel(*source);
        source->Stop();
    }
}

AudioChannel* SoundMgr::HasSoundPlay(int id, SoundType soundType) {
    const SoundConf* conf = FindSound(id);
    if (!conf) {
        return nullptr;
    }
    // Looks at channels only: a sound that is still pending does not count as playing and refuses
    // no other.
    const auto plays = [&](const AudioChannel& source) { return source.IsPlaying() && Holds(source, *conf); };
    if (soundType == SoundType::Music) {
        return plays(bgAudioSource_) ? &bgAudioSource_ : nullptr;
    }
    const auto found = std::ranges::find_if(cacheSource_, [&](const auto& source) { return plays(*source); });
    return found == cacheSource_.end() ? nullptr : found->get();
}

void SoundMgr::MuteSound(bool mute, SoundType soundType) {
    if (soundType == SoundType::Music) {
        bgAudioSource_.mute = mute;
        return;
    }
    for (const auto& source : cacheSource_) {
        source->mute = mute;
    }
}

void SoundMgr::MuteAllAudio() {
    muteAllAudio_ = true;
    MuteSound(true, SoundType::Audio);
}

void SoundMgr::RemuteAllAudio() {
    muteAllAudio_ = false;
    if (audioSwitch_) {
        MuteSound(false, SoundType::Audio);
    }
}

void SoundMgr::PauseSound(SoundType soundType, bool stop) {
    if (soundType == SoundType::Music) {
        stop ? StopMusic() : bgAudioSource_.Pause();
        return;
    }
    pauseAllAudio_ = true;
    for (const auto& source : cacheSource_) {
        source->Pause();
    }
}

void SoundMgr::ResumeSound(SoundType soundType) {
    if (soundType == SoundType::Music) {
        bgAudioSource_.Resume();
        return;
    }
    pauseAllAudio_ = false;
    for (const auto& source : cacheSource_) {
        source->Resume();
    }
}

void SoundMgr::PauseAllSound() {
    PauseSound(SoundType::Music);
    PauseSound(SoundType::Audio);
}

void SoundMgr::ResumeAllSound() {
    ResumeSound(SoundType::Music);
    ResumeSound(SoundType::Audio);
}

void SoundMgr::SetAudioSwitch(bool on) {
    audioSwitch_ = on;
    MuteSound(!on, SoundType::Audio);
    DataUtils::LocalSaveIntData(AudioSwitchKey, on ? 1 : 0);
}

void SoundMgr::SetMusicSwitch(bool on) {
    musicSwitch_ = on;
    MuteSound(!on, SoundType::Music);
    DataUtils::LocalSaveIntData(MusicSwitchKey, on ? 1 : 0);
}

void SoundMgr::StopExcluded(const SoundConf& conf) {
    for (const int id : conf.mutexandstopsoundid) {
        StopSoundById(id);
    }
}

bool SoundMgr::IsRefused(const SoundConf& conf) {
    return std::ranges::any_of(conf.mutexsoundid, [this](int id) {
        const SoundConf* other = FindSound(id);
        // Ids without a row are passed over and refuse nothing.
        return other && HasSoundPlay(id, other->soundType);
    });
}

bool SoundMgr::LoadClip(const SoundConf& conf, const Callback<Clip>& callBack) {
    if (const auto cached = cacheClips_.find(conf.res); cached != cacheClips_.end()) {
        callBack(cached->second);
        return true;
    }
    // Leaves an existing entry untouched; `first` is true only when no load is under way for the
    // address.
    const auto [request, first] = audioLoadingList_.try_emplace(conf.res);
    // A request that was cancelled hands its place on, or a sound that restarts itself would not be heard at all.
    if (request->second) {
        return false;
    }
    request->second = callBack;
    // A request that takes over a cancelled place starts no second load, but gets its clip from
    // the one already running.
    if (first) {
        const auto arrived = [this, address = conf.res](const Clip& clip) {
            cacheClips_[address] = clip;
            // The clip is cached and the entry removed before the callback runs, so a request for
            // the same address made from inside it is served from the cache.
            audioLoadingList_.extract(address).mapped()(clip);
        };
        Assets::Get().Load<AudioClip>(conf.res, {this, arrived});
    }
    return true;
}

void SoundMgr::Start(PendingSound& pending, const Clip& clip) {
    if (pending.source == &bgAudioSource_) {
        PlayMusic(clip, pending.conf);
    } else {
        PlayAudio(clip, pending.conf, *pending.source);
    }
    // Has to come last, because it destroys `pending`.
    Forget(pending);
}

void SoundMgr::Forget(const PendingSound& pending) {
    std::erase_if(pending_, [address = &pending](const auto& other) { return other.get() == address; });
}

void SoundMgr::Cancel(const AudioChannel& source) {
    std::erase_if(pending_, [&](const auto& pending) { return pending->source == &source; });
}

void SoundMgr::PlayMusic(const Clip& clip, const SoundConf* conf) {
    // Music that is already playing carries on instead of starting over, and keeps its present
    // volume and loop setting.
    if (!clip || (bgAudioSource_.IsPlaying() && bgAudioSource_.Clip() == clip.get())) {
        return;
    }
    ramps_.Forget(bgAudioSource_);
    bgAudioSource_.SetClip(clip);
    bgAudioSource_.loop = !conf || conf->isloop;
    bgAudioSource_.SetVolume(conf ? conf->volume : 1);
    bgAudioSource_.mute = !musicSwitch_;
    bgAudioSource_.Play();
}

void SoundMgr::PlayAudio(const Clip& clip, const SoundConf* conf, AudioChannel& source) {
    if (!clip) {
        return;
    }
    ramps_.Forget(source);
    source.SetClip(clip);
    source.loop = conf && conf->isloop;
    source.SetVolume(conf ? conf->volume : 1);
    // Has to follow SetVolume, since the ramp works out its speed from the channel's volume at
    // this moment.
    if (conf && conf->weaken.size() == 3) {
        ramps_.Weaken(source, conf->weaken[0], conf->weaken[1], conf->weaken[2]);
    }
    source.mute = !audioSwitch_ || muteAllAudio_;
    source.Play();
    // Pausing after Play leaves the sound ready for ResumeSound to continue.
    if (pauseAllAudio_) {
        source.Pause();
    }
    // The orders are used up by the first effect to start: with two pending when all were paused,
    // only the first is held back.
    muteAllAudio_ = false;
    pauseAllAudio_ = false;
}

void SoundMgr::StopMusic() {
    Cancel(bgAudioSource_);
    bgAudioSource_.Stop();
}

void SoundMgr::Silence(AudioChannel& source, float fadeoutTime) {
    if (fadeoutTime > 0) {
        ramps_.FadeOut(source, fadeoutTime);
    } else {
        // With its clip gone the channel no longer matches in Holds, whereas a fading channel
        // still does.
        source.SetClip(nullptr);
    }
}

AudioChannel& SoundMgr::GetIdleSource() {
    const auto idle = std::find_if(cacheSource_.rbegin(), cacheSource_.rend(), [this](const auto& source) {
        // A channel is silent while its sound loads, so without this check two sounds requested in
        // a row would get the same one.
        const auto reserves = [&](const auto& pending) { return pending->source == source.get(); };
        return source->IsStopped() && std::ranges::none_of(pending_, reserves);
    });
    // Channels are added but not removed, so a pointer handed out by PlaySound stays valid as long
    // as the manager lives.
    return idle != cacheSource_.rend() ? **idle : *cacheSource_.emplace_back(std::make_unique<AudioChannel>());
}

}  // namespace bellhop
