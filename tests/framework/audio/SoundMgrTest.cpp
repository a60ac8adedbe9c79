/*
 * Plays sounds from a small table through SoundMgr and the engine's Audio, and checks which clips
 * are heard, on which channel and how loud. The fixture writes the table and the clip files, and a
 * test then asks for sounds by id and lets frames pass. Those frames matter, because clips load
 * and delays and fades run over frames and not inside PlaySound. Results are read from Audio,
 * which counts starts and names what is playing, or from the channel that PlaySound returned.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/controls/Button.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Scene.h"
#include "framework/audio/PlayAudioClips.h"
#include "framework/audio/SoundConf.h"
#include "framework/audio/SoundMgr.h"
#include "framework/save/DataUtils.h"
#include "framework/time/TimerMgr.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/FrameworkTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundMgrTest : public FrameworkTest {
protected:
    // The values must match the first column of the table in the constructor, so a new row needs
    // its enumerator at the same position: kTheme is 1 and kRestart is 9.
    enum Id { kTheme = 1, kBell, kSolo, kFanfare, kHum, kLate, kDrone, kBroken, kRestart };

    SoundMgrTest() {
        // The fourth column lists ids that keep a sound from starting while they play, so solo
        // blocks itself. The fifth lists ids that a sound ends: fanfare ends 1 and 5, and restart
        // ends itself.
        SetTable("sound", {
                              "1,theme,Music,,,0,0,1,0.5,,0",
                              "2,bell,Audio,,,0,0,0,1,,0",
                              "3,solo,Audio,3,,0,0,0,1,,0",
                              "4,fanfare,Audio,,\"1,5\",0,0,0,1,,0",
                              "5,hum,Audio,,,0,0,1,1,,0",
                              "6,late,Audio,,,0,0.5,1,1,,0",
                              "7,drone,Audio,,,0,0,1,1,\"0,2,0.2\",0.5",
                              "8,broken,Audio,,,0,0,0,1,,0",
                              "9,restart,Audio,,9,0,0,0,1,,0",
                          });
        folder.Write("theme.mp3", OneSecondMp3());
        // Row 8 gets no file here, which makes kBroken the id whose clip cannot load.
        for (const std::string name : {"bell", "solo", "fanfare", "hum", "late", "drone", "restart"}) {
            folder.Write(name + ".wav", SilentWav(1));
        }
        assets.Mount("Assets/Arts/Sound/", folder.path);
    }

    static SoundMgr& sounds() { return SoundMgr::Instance(); }

    // Time is rounded to whole frames at 60 a second: 0.05 gives 3 frames and 0.27 gives 16, or
    // about 0.267 seconds.
    void Run(double seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            scene.BeginFrame();
            Frame(1.0 / 60);
            sounds().Update();
            audio.Update();
        }
    }

    // The channel is the one handed out at the request. Three frames have passed by the time it is
    // returned, so a clip that failed may already have given it back.
    AudioChannel* Play(int id) {
        AudioChannel* channel = sounds().PlaySound(id);
        Run(0.05);
        return channel;
    }

    SoundFolder folder;
    Scene scene;
    Assets assets;
    Audio audio;
};

TEST_F(SoundMgrTest, AppliesTheTablesExclusions) {
    EXPECT_EQ(Play(Sound::None), nullptr);
    EXPECT_EQ(Play(99), nullptr);

    Play(kTheme);
    Play(kTheme);
    EXPECT_EQ(audio.Started().at("theme"), 1);

    Play(kHum);
    Play(kHum);
    EXPECT_NE(Play(kSolo), nullptr);
    EXPECT_EQ(Play(kSolo), nullptr);
    EXPECT_THAT(audio.Playing(), ElementsAre("theme", "hum", "hum", "solo"));

    // Fanfare ends theme and hum but not solo, which its row doesn't list. After another second
    // the one-second solo clip is over and can be asked for again.
    Play(kFanfare);
    EXPECT_THAT(audio.Playing(), ElementsAre("solo", "fanfare"));
    Run(1);
    EXPECT_NE(Play(kSolo), nullptr);
}

TEST_F(SoundMgrTest, ASoundThatRestartsItselfIsHeardOnceEvenWhileItLoads) {
    // No frame runs between the two requests, so the second one meets the first while it is still
    // loading.
    sounds().PlaySound(kRestart);
    Play(kRestart);
    EXPECT_THAT(audio.Playing(), ElementsAre("restart"));
}

TEST_F(SoundMgrTest, MusicDroppedRequestsAndFailedClipsGiveTheirChannelBack) {
    AudioChannel* first = Play(kTheme);
    EXPECT_EQ(Play(kBroken), first);
    EXPECT_EQ(Play(kBroken), first);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));

    // The second bell is asked for before a frame has passed. It gets a channel of its own but is
    // dropped, so bell starts once and solo then receives that same channel.
    EXPECT_EQ(sounds().PlaySound(kBell), first);
    AudioChannel* dropped = sounds().PlaySound(kBell);
    EXPECT_NE(dropped, first);
    EXPECT_EQ(Play(kSolo), dropped);
    EXPECT_EQ(audio.Started().at("bell"), 1);
}

TEST_F(SoundMgrTest, StoppingCancelsASoundThatHasNotStarted) {
    sounds().PlaySound(kHum);
    sounds().PlaySound(kTheme);
    sounds().StopSoundById(kHum);
    sounds().StopSoundById(kTheme);
    // Play covers 0.05 seconds of the 0.5 second delay, so each stop comes before the sound is
    // due. The full second that follows would reveal a request that had survived.
    Play(kLate);
    sounds().StopSoundById(kLate);
    sounds().StopSoundBySource(*Play(kLate));
    Run(1);
    Play(kLate);
    Play(kLate);
    sounds().StopAllAudio();
    Run(1);
    EXPECT_THAT(audio.Started(), IsEmpty());
}

TEST_F(SoundMgrTest, ADelayRunsDuringALevelPauseAndASoundPauseHoldsForIt) {
    TimerMgr::Instance().Pause();
    AudioChannel* late = Play(kLate);
    // The delay has run for 0.35 of its 0.5 seconds here. The next 0.3 take it past its end during
    // the sound pause, so the channel must be found paused and not playing.
    Run(0.3);
    EXPECT_TRUE(late->IsStopped());
    sounds().PauseAllSound();
    Run(0.3);
    EXPECT_TRUE(late->IsPaused());
    EXPECT_NE(Play(kBell), late);
    sounds().ResumeAllSound();
    EXPECT_THAT(audio.Playing(), ElementsAre("late", "bell"));
}

TEST_F(SoundMgrTest, SwitchesMuteAndAreRemembered) {
    sounds().SetAudioSwitch(false);
    AudioChannel* hum = Play(kHum);
    Play(kTheme);
    sounds().RemuteAllAudio();
    EXPECT_TRUE(hum->IsPlaying() && hum->mute);
    EXPECT_FALSE(sounds().BGAudioSource().mute);

    sounds().SetAudioSwitch(true);
    sounds().SetMusicSwitch(false);
    EXPECT_FALSE(hum->mute);
    EXPECT_TRUE(sounds().BGAudioSource().mute);
    EXPECT_EQ(DataUtils::GetIntData("musicswitch", 1), 0);

    // Dropping the singletons makes the next sounds() call build a new manager, which can know the
    // switches only from what was stored.
    Singletons::Reset();
    EXPECT_TRUE(sounds().AudioSwitch());
    EXPECT_FALSE(sounds().MusicSwitch());
}

TEST_F(SoundMgrTest, WeakensToTheFloorAndFadesWithoutStopping) {
    AudioChannel* drone = Play(kDrone);
    Run(1);
    EXPECT_NEAR(drone->Volume(), 0.68, 0.03);
    Run(3);
    EXPECT_NEAR(drone->Volume(), 0.19, 0.011);

    drone->SetVolume(1);
    sounds().StopSoundById(kDrone);
    // The last column gives drone a fade of 0.5 seconds. After 16 frames the volume is 1 - 0.267 /
    // 0.5, about 0.47, and 18 frames later it has reached 0 while the channel still plays.
    Run(0.27);
    EXPECT_NEAR(drone->Volume(), 0.47, 0.01);
    Run(0.3);
    EXPECT_EQ(drone->Volume(), 0);
    EXPECT_TRUE(drone->IsPlaying());
}

TEST_F(SoundMgrTest, ARampDoesNotReachTheNextSoundOnItsChannel) {
    AudioChannel* channel = Play(kDrone);
    // This starts a fade on the channel, and StopAllAudio then frees it at once for bell. A ramp
    // left running would have pulled the bell's volume down within the half second.
    sounds().StopSoundById(kDrone);
    sounds().StopAllAudio();
    ASSERT_EQ(Play(kBell), channel);
    Run(0.5);
    EXPECT_EQ(channel->Volume(), 1);
}

TEST_F(SoundMgrTest, AControlSoundsWhenClickedOrSwitchedOn) {
    Node& node = scene.Root().AddChild("control");
    Button& button = node.Add<Button>();
    Toggle& toggle = node.Add<Toggle>();
    node.Add<PlayAudioClips>().id = kBell;
    scene.BeginFrame();
    scene.Update();

    button.onClick.Emit();
    // These frames keep the click and the switch apart, since two bell requests without a frame
    // between them would start only once. Switching off adds no sound, so the total is 2.
    Run(0.05);
    toggle.SetOn(true);
    toggle.SetOn(false);
    Run(0.05);
    EXPECT_EQ(audio.Started().at("bell"), 2);
}

TEST_F(SoundMgrTest, TheShippedTableHasItsClipsAndVictoryEndsTheLevelMusic) {
    UseShippedData();
    assets.Mount("Assets/", ShippedDataFolder() / "../assets");
    for (const SoundConf& conf : SoundConfMgr::Instance().GetAllModel()) {
        EXPECT_NE(assets.LoadNow<AudioClip>(conf.res), nullptr) << conf.res;
    }
    Play(Sound::LevelStart);
    Play(Sound::TimeUp);
    Run(60);
    EXPECT_THAT(audio.Playing(), ElementsAre("music_level"));
    Play(Sound::Victory);
    EXPECT_THAT(audio.Playing(), ElementsAre("victory"));
}

}  // namespace
}  // namespace bellhop
