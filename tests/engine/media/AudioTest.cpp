/*
 * Checks how loud, how long and at what speed sounds play, by stepping frames and measuring what
 * the mixer puts out. Tests that listen open the loopback output first and measure through Heard.
 * Those that time a sound watch IsPlaying while the frame clock or a replaced wall clock moves on.
 * Output and clocks are reached through static calls, so a test sets them up before it plays
 * anything.
 */
#include "engine/base/Clocks.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaTypes.h"
#include "support/EngineTest.h"
#include "support/Media.h"

using namespace engine;
using test::ToneWav;

namespace {

constexpr float kPitch = 600;

class AudioTest : public test::EngineTest {
protected:
    AudioTest() { RegisterMediaTypes(); }
    // A test may have installed a clock that refers to its own local variable, which is gone by
    // now, so the replacement must not outlive the test.
    ~AudioTest() override { WallClock::Replace({}); }

    Ref<AudioSource> Source(float seconds, int rate = kAudioRate) {
        const auto source = SceneNode::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::FromBytes(ToneWav(kPitch, seconds, rate)));
        return source;
    }

    // The first TakeMix throws away what was mixed earlier, so the strength covers just the frames
    // stepped here.
    float Heard(int frames = 1, float pitch = kPitch) {
        AudioOutput::Get().TakeMix();
        Step(frames);
        return test::Strength(AudioOutput::Get().TakeMix(), pitch);
    }
};

TEST_F(AudioTest, VolumeSetAfterPlayHoldsFromTheFirstFrameAndGroupsScaleIt) {
    AudioOutput::Get().OpenLoopback();
    AddDocument("Desk.mixer",
                "{name: Top, volume: 0.5, groups: [{name: VOCAL_IN}, {name: IN, volume: 0.5}]}");
    AddFile("Tone.wav", ToneWav(kPitch, 1, 22050));
    const auto source =
        Spawn("{name: S, AudioSource: {clip: Tone.wav, output: Desk.mixer#IN}}")->GetComponent<AudioSource>();
    const auto mixer = AssetLibrary::Get().Load<AudioMixer>("Desk.mixer");
    // VOCAL_IN ends in the same letters, yet the path finds one group. The name without its root
    // finds none.
    EXPECT_THAT(mixer->FindGroups("Top/IN"), testing::ElementsAre(source->Output()));
    EXPECT_THAT(mixer->FindGroups("IN"), testing::IsEmpty());

    source->Play();
    source->SetVolume(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    // 0.4 of the source times 0.5 of IN times 0.5 of Top gives 0.1.
    EXPECT_NEAR(Heard(), 0.1f, 0.005f);
    source->SetVolume(6);
    Step();
    // A volume of 6 counts as 1, which leaves 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Heard(), 0.25f, 0.005f);
    source->Node()->DestroyNow();
    EXPECT_NEAR(Heard(), 0, 0.005f);
}

TEST_F(AudioTest, LoopsHaveNoGapWhetherLoadedOrStreamed) {
    AudioOutput::Get().OpenLoopback();
    for (const float seconds : {0.1f, 10.5f}) {
        const auto source = Source(seconds);
        source->Clip()->LoadSamples();
        EXPECT_EQ(source->Clip()->LoadedSamples() != nullptr, seconds < 1);
        source->SetLoop(true);
        source->Play();
        Step();
        // Unloading during playback must not disturb the sound.
        source->Clip()->UnloadSamples();
        // One lost or doubled sample would shift the phase of all that follows.
        EXPECT_NEAR(Heard(21 * 30), 1, 0.0005f);
        EXPECT_LT(source->Position(), seconds);
        source->Stop();
    }
}

TEST_F(AudioTest, PauseKeepsThePlaceAndPitchChangesTheSpeed) {
    AudioOutput::Get().OpenLoopback();
    const auto source = Source(1);
    source->Play();
    Step(10);
    source->Pause();
    EXPECT_NEAR(Heard(60), 0, 0.005f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 1 / 3.0f, 1e-4f);

    source->SetPitch(2);
    source->Resume();
    // The remaining 2/3 s lasts 1/3 s at double speed, which is ten frames at 30 a second. Nine
    // are measured and two more pass the end.
    EXPECT_NEAR(Heard(9, kPitch * 2), 1, 0.02f);
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, WithoutAnOutputSoundsEndByTheFrameClockWhateverTheTimeScale) {
    FrameClock::SetTimeScale(0);
    const auto source = Source(0.49f);
    source->Play();
    // 0.49 s is 14.7 frames, so the sound outlives frame 14 but not frame 15.
    Step(14);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceSoundsEndInRealTimeAfterOneNotice) {
    WallClock::TimePoint now;
    WallClock::Replace([&now] { return now; });
    AudioOutput::Get().OpenDevice();
    EXPECT_EQ(m_Log.Take("no sound device"), AudioOutput::Get().IsAudible() ? 0 : 1);

    const auto source = Source(1);
    source->SetVolume(0);
    source->Play();
    now += std::chrono::seconds(5);  // A slow frame before the sound starts takes nothing from it.
    Step(100);
    EXPECT_TRUE(source->IsPlaying());
    now += std::chrono::milliseconds(1300);
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, DamagedFilesAreReportedAndTruncatedOnesAreAsLongAsTheyAre) {
    AddFile("Noise.wav", "this is no sound");
    AddFile("Header.wav", ToneWav(kPitch, 1).substr(0, 44));
    // Two bytes make a sample, so kAudioRate bytes after the 44 of the header last half a second,
    // though the header announces a whole one.
    AddFile("Half.wav", ToneWav(kPitch, 1).substr(0, 44 + kAudioRate));
    for (const char* path : {"Noise.wav", "Header.wav"}) {
        EXPECT_EQ(AssetLibrary::Get().Load<AudioClip>(path), nullptr);
        EXPECT_EQ(m_Log.Take(path), 1);
    }
    EXPECT_FLOAT_EQ(AssetLibrary::Get().Load<AudioClip>("Half.wav")->Length(), 0.5f);
}

}  // namespace
