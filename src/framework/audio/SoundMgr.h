#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Callback.h"
#include "framework/audio/SoundIds.h"
#include "framework/audio/SoundType.h"
#include "framework/audio/VolumeRamps.h"
#include "framework/core/Singleton.h"

namespace bellhop {

struct SoundConf;

/// Plays the rows of the "sound" table, on one music channel and as many effect channels as are needed, and holds the
/// player's two switches.
class SoundMgr : public Singleton<SoundMgr> {
public:
    static constexpr const char* MusicSwitchKey = "musicswitch";
    static constexpr const char* AudioSwitchKey = "audioswitch";

    using Clip = std::shared_ptr<const AudioClip>;

    /// Starts a sound once its clip is loaded and its delay is over. Answers the effect channel set aside for it, or
    /// null when the id has no row or a sound that excludes it is playing.
    AudioChannel* PlaySound(int id);
    /// Plays a row without looking at its exclusions. `source` is a channel that PlaySound handed out.
    void PlaySound(const SoundConf& soundConf, AudioChannel& source, SoundType soundType = SoundType::Audio);
    /// Plays at once at full volume: an effect once, music in a loop.
    void PlaySoundByClip(const Clip& audioClip, SoundType soundType = SoundType::Audio);

    /// Stops or fades every channel with that sound, and cancels those still to start. Any music id stops the music.
    void StopSoundById(int id);
    void StopSoundBySource(AudioChannel& source, float fadeoutTime = 0);
    void StopAllAudio();

    /// The channel on which the sound is playing, or null.
    AudioChannel* HasSoundPlay(int id, SoundType soundType);

    void MuteSound(bool mute, SoundType soundType);
    void MuteAllAudio();
    /// Undoes MuteAllAudio, unless the player has switched effects off.
    void RemuteAllAudio();

    /// `stop` applies to music only.
    void PauseSound(SoundType soundType, bool stop = false);
    void PauseSound(AudioChannel& source) { source.Pause(); }
    void ResumeSound(SoundType soundType);
    void ResumeSound(AudioChannel& source) { source.Resume(); }
    void PauseAllSound();
    void ResumeAllSound();

    /// A switch that is off mutes; the sounds still play.
    bool AudioSwitch() const { return audioSwitch_; }
    void SetAudioSwitch(bool on);
    bool MusicSwitch() const { return musicSwitch_; }
    void SetMusicSwitch(bool on);

    AudioChannel& BGAudioSource() { return bgAudioSource_; }

    void Update() override { ramps_.Update(); }

private:
    /// A sound that waits for its clip or its delay. It reserves its channel, and erasing it cancels it.
    struct PendingSound : Tracked {
        const SoundConf* conf = nullptr;
        AudioChannel* source = nullptr;
    };

    void Init() override;

    void StopExcluded(const SoundConf& conf);
    bool IsRefused(const SoundConf& conf);
    /// False when the clip is already on its way, in which case the request is dropped.
    bool LoadClip(const SoundConf& conf, const Callback<Clip>& callBack);
    void Start(PendingSound& pending, const Clip& clip);
    void Forget(const PendingSound& pending);
    void Cancel(const AudioChannel& source);
    void PlayMusic(const Clip& clip, const SoundConf* conf);
    void PlayAudio(const Clip& clip, const SoundConf* conf, AudioChannel& source);
    void StopMusic();
    void Silence(AudioChannel& source, float fadeoutTime);
    AudioChannel& GetIdleSource();

    AudioChannel bgAudioSource_;
    std::vector<std::unique_ptr<AudioChannel>> cacheSource_;
    std::vector<std::unique_ptr<PendingSound>> pending_;
    /// By address; a clip that failed to load stays as null.
    std::map<std::string, Clip> cacheClips_;
    /// The addresses being loaded, each with the one request that waits for it.
    std::map<std::string, Callback<Clip>> audioLoadingList_;
    VolumeRamps ramps_;
    bool musicSwitch_ = true;
    bool audioSwitch_ = true;
    // Orders given to all effects, which also hold for the next one that was still on its way.
    bool muteAllAudio_ = false;
    bool pauseAllAudio_ = false;
};

}  // namespace bellhop
