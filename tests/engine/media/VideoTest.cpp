/*
 * Plays a short generated film through a VideoPlayer and checks its picture, sound and state frame
 * by frame. The fixture opens the loopback output and hands the player its clip. A test then picks
 * a target, a camera or a texture, steps frames and compares pixels and loudness. Files that hold
 * no playable film go through the same player.
 */
#include "engine/EngineTypes.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/Media.h"

using namespace engine;

namespace {

constexpr int kFrames = 10;
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

class VideoTest : public test::EngineTest {
protected:
    // The player already exists here, because member initialisers run before this body.
    VideoTest() {
        RegisterEngineTypes();
        AudioOutput::Get().OpenLoopback();
        m_Player->SetClip(VideoClip::FromBytes(test::Film(kFrames)));
    }

    // Emptying the mix first keeps sound from earlier steps out of the measurement.
    float Heard(int frames) {
        AudioOutput::Get().TakeMix();
        Step(frames);
        return test::Strength(AudioOutput::Get().TakeMix(), test::kFilmPitch);
    }

    Ref<VideoPlayer> m_Player = SceneNode::Create("Player")->AddComponent<VideoPlayer>();
};

TEST_F(VideoTest, CoversItsCameraFromPlayUntilStopAndPausesOnItsLastFrame) {
    Screen::SetSize({64, 48});
    const auto camera = SceneNode::Create("Camera")->AddComponent<Camera>();
    camera->SetClearMode(ClearMode::SolidColor);
    m_Player->SetTargetCamera(camera);
    m_Player->SetVolume(0.5f);
    m_Player->Prepare();
    EXPECT_NEAR(Heard(3), 0, 0.01f);
    ASSERT_TRUE(m_Player->IsPrepared());
    // Preparing shows and sounds nothing: the index stays at -1 until playback begins, and the
    // camera keeps its black background.
    EXPECT_EQ(m_Player->FrameIndex(), -1);
    EXPECT_EQ(Screen::Capture().At(32, 10), kBlack);

    m_Player->Play();
    EXPECT_NEAR(Heard(kFrames - 1), 0.5f, 0.01f);
    // Of the red quarter, 16 rows at this width, half is cut off at the top.
    const Bitmap picture = Screen::Capture();
    // Rows count from the bottom, so the 8 visible red rows of 48 are 40 to 47. Row 42 is red and
    // row 38 lies just below them.
    EXPECT_EQ(picture.At(0, 42), kRed);
    EXPECT_EQ(picture.At(63, 38), kGreen);
    Step();
    EXPECT_TRUE(m_Player->IsPlaying());
    Step(5);
    EXPECT_TRUE(m_Player->IsPaused());
    // A film that does not loop pauses at its end instead of stopping, so the last picture stays
    // until Stop removes it.
    EXPECT_EQ(m_Player->FrameIndex(), m_Player->FrameCount() - 1);
    EXPECT_EQ(Screen::Capture().At(32, 10), kBlue);

    m_Player->Stop();
    Step();
    EXPECT_FALSE(m_Player->IsPaused());
    EXPECT_EQ(Screen::Capture().At(32, 10), kBlack);
}

TEST_F(VideoTest, LoopsAndPausesFromAFileIntoATextureOfAnySize) {
    WriteFile(m_DataFolder / "film", test::Film(kFrames));
    m_Player->SetSource(VideoSource::Url);
    m_Player->SetUrl(m_DataFolder / "film");
    m_Player->SetRenderMode(VideoRenderMode::RenderTexture);
    m_Player->SetLooping(true);
    int laps = 0;
    m_Player->loopPointReached.Add([&laps](VideoPlayer&) { ++laps; });
    m_Player->Play();
    Step();

    for (const int side : {32, 80}) {
        // The target changes while the film runs. Each pass of ten steps lasts one lap, so a
        // restart or a gap would show in the loudness or the lap count.
        m_Player->SetTargetTexture(std::make_shared<RenderTexture>(side, side));
        EXPECT_NEAR(Heard(kFrames), 1, 0.03f);
        const Bitmap picture = m_Player->TargetTexture()->ReadPixels();
        EXPECT_EQ(picture.Width(), side);
        EXPECT_EQ(picture.At(1, side - 1), kRed);
        EXPECT_EQ(picture.At(1, 1), kBlue);
    }
    Step(3);
    m_Player->Pause();
    EXPECT_NEAR(Heard(30), 0, 0.01f);
    // 1 + 2 * 10 + 3 steps have run since Play, which puts the film in its third lap: two ends
    // passed and index 2 showing. The 30 paused steps add nothing.
    EXPECT_EQ(m_Player->FrameIndex(), 2);
    EXPECT_EQ(laps, 2);
}

TEST_F(VideoTest, WhatCannotBePlayedFailsWithOneError) {
    WriteFile(m_DataFolder / "text", "no film");
    WriteFile(m_DataFolder / "sound", test::ToneWav(600, 1));
    WriteFile(m_DataFolder / "cut", test::Film(kFrames).substr(0, 16000));
    m_Player->SetSource(VideoSource::Url);
    // The same player takes one bad file after another, so a failure must not keep the next
    // address from being tried and reported. A sound without a picture counts as a failure too, as
    // does a film that breaks off.
    for (const char* name : {"missing", "text", "sound", "cut"}) {
        SCOPED_TRACE(name);
        m_Player->SetUrl(m_DataFolder / name);
        m_Player->Play();
        Step(kFrames);
        EXPECT_TRUE(m_Player->HasFailed());
        EXPECT_FALSE(m_Player->IsPlaying());
        // Ten steps pass after Play, so an error repeated per frame would be counted here.
        EXPECT_EQ(m_Log.Take("cannot be played"), 1);
    }
}

}  // namespace
