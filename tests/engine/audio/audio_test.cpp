/*
 * Checks the mix of sounds by the level that comes out of a loopback device, and the decoding of
 * WAV data. Clips hold one constant level, so the last sample rendered is the sum of the sounds
 * still playing, times their volumes. Each call of Heard moves the sound on by a tenth of a
 * second, so the order and number of calls decide which clips have run out.
 */
#include "bake/common/wav_writer.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "support/error_of.hpp"
#include "support/test_engine.hpp"

#include <gmock/gmock.h>

namespace quarne::engine {
namespace {

constexpr int Rate = AudioOutput::LoopbackSampleRate;
constexpr float Tolerance = 0.01f;

/// A constant level, which makes the mix easy to read.
Asset<AudioClip> Level(float level, double seconds) {
    // Goes through the WAV encoder and decoder, so the clip has the form that a loaded one would
    // have.
    const std::vector<float> samples(static_cast<std::size_t>(seconds * Rate), level);
    return std::make_shared<AudioClip>(DecodeWav(bake::EncodeWav(samples, Rate)));
}

struct Audio : testing::Test {
    /// What is heard a tenth of a second from now.
    float Heard() {
        // The frame comes first so that changes made to sources and listener reach the output
        // before it renders.
        Engine.StepFrame();
        return Output.RenderLoopback(0.1).back();
    }

    tests::TestEngine Engine;
    AudioOutput& Output = Engine.Service<AudioOutput>();
    AudioListener& Listener = Engine.Create().Add<AudioListener>();
    AudioSource& Source = Engine.Create().Add<AudioSource>();
};

TEST_F(Audio, OneShotsOverlapALoopAndVolumesReachThemAll) {
    Output.OpenLoopbackDevice();
    Source.Clip = Level(0.2f, 0.03);
    Source.Loop = true;
    Source.Play();
    // A second Play must not add a second loop, or the level would be 0.4.
    Source.Play();
    EXPECT_NEAR(Heard(), 0.2f, Tolerance);

    Source.PlayOneShot(Level(0.4f, 0.25));
    EXPECT_NEAR(Heard(), 0.6f, Tolerance);
    // Both volumes apply: (0.2 + 0.4) * 0.5 * 0.5 = 0.15. At 0.3 seconds the one-shot of 0.25
    // seconds is over, which leaves 0.2 * 0.25 = 0.05.
    Source.Volume = Output.Volume = 0.5f;
    EXPECT_NEAR(Heard(), 0.15f, Tolerance);
    EXPECT_NEAR(Heard(), 0.05f, Tolerance);

    Listener.SetEnabled(false);
    EXPECT_NEAR(Heard(), 0, Tolerance);
    Listener.SetEnabled(true);
    Source.Object().Destroy();
    EXPECT_NEAR(Heard(), 0, Tolerance);
}

TEST_F(Audio, APauseHoldsOnlyTheSourcesThatHeedIt) {
    Output.OpenLoopbackDevice();
    auto& menu = Engine.Create().Add<AudioSource>();
    menu.IgnoreListenerPause = true;
    Output.Paused = true;
    Source.PlayOneShot(Level(0.2f, 0.15));
    menu.PlayOneShot(Level(0.4f, 0.15));
    EXPECT_NEAR(Heard(), 0.4f, Tolerance);

    // The menu sound has 0.05 seconds left and ends within the next tenth. The held one starts
    // only now, so it alone is heard at the end.
    Output.Paused = false;
    EXPECT_NEAR(Heard(), 0.2f, Tolerance);
    Heard();
    Engine.StepFrame();
    EXPECT_FALSE(Source.IsPlaying() || menu.IsPlaying());
}

TEST_F(Audio, SoundsRunTheirCourseWithoutADevice) {
    // No device is opened here, so the time of the frames alone must bring the clip to its end.
    Source.PlayOneShot(Level(0.2f, 0.5));
    Engine.StepFor(0.4);
    EXPECT_TRUE(Source.IsPlaying());
    Engine.StepFor(0.2);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST(AudioDeathTest, AMissingDeviceIsOneWarning) {
    // OpenAL chooses its drivers once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process of the death test. Exit code 0 stands for exactly one warning and
    // no errors, even though a sound is played and ten frames pass after the failed opening.
    const auto startWithoutDrivers = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        tests::TestEngine engine;
        engine.Service<AudioOutput>().OpenDefaultDevice();
        engine.Create().Add<AudioSource>().PlayOneShot(Level(0.2f, 0.1));
        engine.StepFrames(10);
        std::_Exit(engine.Log.Warnings().size() == 1 && engine.Log.Errors().empty() ? 0 : 1);
    };
    EXPECT_EXIT(startWithoutDrivers(), testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("AL lib")));
}

TEST(Wav, SkipsUnknownChunksAndRefusesDamage) {
    const std::vector samples{0.0f, 1.0f, -1.0f};
    auto file = bake::EncodeWav(samples, 22050);
    // A chunk of one byte, followed by the padding byte that keeps RIFF chunks at even offsets. It
    // goes in behind the 12 bytes of the RIFF header.
    const auto note = base::AsBytes(std::string_view("note\1\0\0\0x\0", 10));
    file.insert(file.begin() + 12, note.begin(), note.end());
    EXPECT_THAT(DecodeWav(file).Samples, testing::ElementsAre(0, 32767, -32767));
    EXPECT_EQ(DecodeWav(file).SampleRate, 22050);

    // No shorter part of the file may pass, wherever the cut falls.
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(DecodeWav(std::span(file).first(length)), base::InvalidData) << length;
    // The 12 bytes of header, 10 of the added chunk, 8 of the format chunk's own header and 2 of
    // the format tag come before it.
    constexpr std::size_t ChannelCountOffset = 32;
    file[ChannelCountOffset] = 0;
    EXPECT_EQ(tests::ErrorOf([&] { DecodeWav(file); }), "Only 16-bit PCM sound in mono or stereo can be played.");
}

}  // namespace
}  // namespace quarne::engine
