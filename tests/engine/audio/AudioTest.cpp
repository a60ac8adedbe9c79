/*
 * Reads clip lengths from generated sound files, then steps game time by hand and checks what the
 * channels report. Positions follow frame time rather than a sound card, so the same expectations
 * hold with a device, without one, and with one opened late. The first update after a channel
 * starts leaves it at 0, and later ones add their quarter second, which a double holds exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ContentError.h"
#include "tests/engine/audio/SoundFiles.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AudioClipTest, ReadsTheLengthFromTheHeader) {
    const SoundFolder folder;
    // The length 10 is spelled out because the literal contains zero bytes. The tag stores its
    // size in seven-bit groups, so 1 and 2 mean 1 * 128 + 2 = 130, the number of filler bytes.
    const std::string id3Tag = std::string("ID3\3\0\0\0\0\1\2", 10) + std::string(130, 'x');
    EXPECT_DOUBLE_EQ(AudioClip(folder.Write("a.wav", SilentWav(0.5))).Length(), 0.5);
    EXPECT_DOUBLE_EQ(AudioClip(folder.Write("a.mp3", OneSecondMp3())).Length(), 1);
    EXPECT_DOUBLE_EQ(AudioClip(folder.Write("tagged.mp3", id3Tag + OneSecondMp3())).Length(), 1);
}

TEST(AudioClipTest, NamesTheFileThatIsNotSound) {
    const SoundFolder folder;
    // Thirty bytes end inside the format chunk, before any samples. The last file has the bytes of
    // a good WAV under an MP3 name.
    for (const auto& file : {folder.path / "missing.wav", folder.Write("cut.wav", SilentWav(1).substr(0, 30)),
                             folder.Write("empty.wav", SilentWav(0)), folder.Write("wave.mp3", SilentWav(1))}) {
        // Braces matter here: with parentheses the statement would declare a variable called file
        // instead of building a clip.
        EXPECT_THAT([&] { AudioClip{file}; }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(file.string())));
    }
}

/// Runs with a driver that plays into nothing, and with one that does not exist.
class AudioDriverTest : public testing::TestWithParam<const char*> {};

TEST_P(AudioDriverTest, ChannelsFollowFrameTime) {
    // SDL reads this variable when its audio starts, so it has to be set before the Audio object
    // exists.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    const SoundFolder folder;
    LogCapture log;
    Time time;
    Audio audio(Audio::Output::Device);
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            time.Advance(0.25);
            audio.Update();
        }
    };
    AudioChannel once;
    auto looped = std::make_unique<AudioChannel>();
    once.SetClip(std::make_shared<AudioClip>(folder.Write("bell.wav", SilentWav(1))));
    looped->SetClip(std::make_shared<AudioClip>(folder.Write("hum.wav", SilentWav(1))));
    looped->loop = true;
    AudioChannel faded;
    faded.SetClip(std::make_shared<AudioClip>(folder.Write("hiss.wav", SilentWav(1))));
    faded.SetVolume(0);

    faded.Play();
    once.Play();
    // Playing again restarts the channel: it is listed once below, yet counted as started twice.
    once.Play();
    looped->Play();
    frames(3);
    EXPECT_THAT(audio.Playing(), ElementsAre("bell", "hum"));

    once.Pause();
    frames(3);
    EXPECT_THAT(audio.Playing(), ElementsAre("hum"));
    // Three updates give 0, 0.25 and 0.5, and the pause holds it there. The loop has had six,
    // reaching 1.25, which wraps to 0.25 in a clip of one second.
    EXPECT_DOUBLE_EQ(once.Position(), 0.5);
    EXPECT_DOUBLE_EQ(looped->Position(), 0.25);

    once.Resume();
    looped.reset();
    frames(2);
    EXPECT_TRUE(once.IsStopped());
    EXPECT_THAT(audio.Playing(), IsEmpty());
    EXPECT_EQ(audio.Started().at("bell"), 2);

    EXPECT_EQ(audio.HasDevice(), GetParam() == std::string("dummy"));
    // A missing device costs one log line, and not an error.
    EXPECT_EQ(log.Lines().size(), audio.HasDevice() ? 0U : 1U);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(AudioDeferredTest, OpensTheDeviceWhenAskedAndHandsItWhatPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SoundFolder folder;
    LogCapture log;
    Time time;
    Audio audio(Audio::Output::Deferred);
    AudioChannel music;
    music.SetClip(std::make_shared<AudioClip>(folder.Write("theme.wav", SilentWav(1))));
    music.loop = true;
    music.Play();
    time.Advance(0.25);
    audio.Update();
    EXPECT_FALSE(audio.HasDevice());

    audio.OpenDevice();
    audio.OpenDevice();
    for (int i = 0; i < 5; ++i) {
        time.Advance(0.25);
        audio.Update();
    }
    EXPECT_TRUE(audio.HasDevice());
    EXPECT_THAT(audio.Playing(), ElementsAre("theme"));
    // Six updates in total reach 1.25 and wrap to 0.25, so opening the device did not restart the
    // music.
    EXPECT_DOUBLE_EQ(music.Position(), 0.25);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSoundCard, AudioDriverTest, testing::Values("dummy", "absent"),
                         [](const auto& driver) { return std::string(driver.param); });

}  // namespace
}  // namespace bellhop
