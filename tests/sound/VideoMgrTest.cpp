/*
 * Plays short films through the video manager and checks picture, sound and state while frames are
 * stepped. A film comes in by one of two ways: Load, then waiting for IsLoadEnd, then Play with a
 * size; or Play with a file name, which needs no Load. IsLoadEnd says only that loading is over,
 * so IsError has to be asked as well. The picture is read from the screen or from the manager's
 * texture, depending on the render mode. The last test drives a player that is addressed by video
 * identifier instead.
 */
#include "SoundTest.h"
#include "engine/render/Camera.h"
#include "sound/video/QelVideoMgr.h"
#include "sound/video/TLVideoPlayer.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

class VideoMgrTest : public SoundTest {
protected:
    static QelVideoMgr& Video() { return *QelVideoMgr::I(); }

    // The read-only folder is swapped just for the call to Play, so the name has to be resolved
    // within that call.
    void PlayStoredFilm(int side, bool loop) {
        WriteFile(m_DataFolder / "Video/film", test::Film(20));
        const std::string shipped = std::exchange(Folders::Current().readOnly, m_DataFolder.Path());
        Video().Play("film", side, side, loop);
        Folders::Current().readOnly = shipped;
    }
};

TEST_F(VideoMgrTest, AFilmFromAnEncipheredBundlePlaysOnTheNearPlaneAndIntoATexture) {
    const ASSET_PATH path = Sound().GetSoundPath(SoundNo::PLOX_SE_0001);
    ReplaceBundle(path, ".mkv", test::Film(20));
    const auto camera = Spawn("{name: Camera, Camera: {clearMode: SolidColor}}")->GetComponent<Camera>();
    Video().SetRenderCamera(camera);

    // The manager is reused for both modes, so the second round also shows that a film can be
    // loaded again after Stop.
    for (const auto mode : {VideoRenderMode::CameraNearPlane, VideoRenderMode::RenderTexture}) {
        const bool onScreen = mode == VideoRenderMode::CameraNearPlane;
        const auto picture = [onScreen] {
            return onScreen ? Screen::Capture() : Video().GetTexture()->ReadPixels();
        };
        Video().SetRenderMode(mode);
        Video().Load(path);
        ASSERT_TRUE(StepUntil([] { return Video().IsLoadEnd(); }));
        ASSERT_FALSE(Video().IsError());
        // A loaded film makes no sound until Play is called.
        EXPECT_TRUE(IsSilent(Mix(5)));

        Video().Play(1280, 720, false);
        EXPECT_NEAR(test::Strength(Mix(19), test::kFilmPitch), 0.1f, 0.005f);
        EXPECT_GT(picture().At(640, 719).r, 150);
        EXPECT_THAT(picture().At(640, 360), test::IsColor({0, 255, 0}));
        Step(9);
        // 19 + 9 = 28 frames have run and the film still plays; it has to end within the next few.
        EXPECT_TRUE(Video().IsPlaying());
        EXPECT_TRUE(StepUntil([] { return !Video().IsPlaying(); }, 5));
        // The last picture stays after the film has ended, and only Stop clears it from the
        // screen.
        EXPECT_THAT(picture().At(640, 360), test::IsColor({0, 0, 255}));
        Video().Stop();
        Step();
        EXPECT_THAT(Screen::Capture().At(640, 360), test::IsColor({0, 0, 0}));
    }
}

TEST_F(VideoMgrTest, TheFallbackHerosFilmsPlayToTheirEndWithSound) {
    for (const char* path : {"Videos/Henshin/henshin_vega.mp4", "Videos/SpAttack/spattack_vega.mp4"}) {
        SCOPED_TRACE(path);
        Video().Load(ASSET_PATH(path, false));
        ASSERT_TRUE(StepUntil([] { return Video().IsLoadEnd(); }));
        Video().Play(1280, 720, false);
        // Two seconds of sound, after which the film must still be running.
        EXPECT_FALSE(IsSilent(Mix(60)));
        EXPECT_TRUE(Video().IsPlaying());
        EXPECT_TRUE(StepUntil([] { return !Video().IsPlaying(); }, 120));
    }
}

TEST_F(VideoMgrTest, AFilmWhoseFramesAreDamagedIsAFailedLoad) {
    const ASSET_PATH path = Sound().GetSoundPath(SoundNo::PLOX_SE_0001);
    // Keeps only the first 1000 bytes, so the film begins properly and then breaks off. The load
    // ends all the same, but with an error.
    ReplaceBundle(path, ".mkv", test::Film(20).substr(0, 1000));
    Video().Load(path);
    ASSERT_TRUE(StepUntil([] { return Video().IsLoadEnd(); }));
    EXPECT_TRUE(Video().IsError());
    EXPECT_EQ(m_Log.Take("cannot be played"), 1);
    EXPECT_EQ(m_Log.Take("ロードに失敗しました！"), 1);
}

TEST_F(VideoMgrTest, AStoredFileEndsAtTheNextCheckUnlessItIsPausedOrLoops) {
    Video().SetRenderMode(VideoRenderMode::RenderTexture);
    PlayStoredFilm(32, false);
    const auto texture = Video().GetTexture();
    Step();
    EXPECT_NEAR(test::Strength(Mix(10), test::kFilmPitch), 0.1f, 0.005f);
    PlayStoredFilm(32, false);
    // A second Play during playback is refused and logged, and the first film runs on.
    EXPECT_EQ(m_Log.Take("QelVideoMgr.Play : 再生中です。"), 1);
    Video().PauseOn();
    // These 60 frames must not count. Without them the film has run 1 + 10 + 15 = 26 frames at the
    // next check, which is short of its end.
    Step(60);
    Video().PauseOff();
    Step(15);
    EXPECT_TRUE(Video().IsPlaying());
    EXPECT_TRUE(StepUntil([] { return !Video().IsPlaying(); }, 15));

    PlayStoredFilm(32, true);
    Step(100);
    EXPECT_TRUE(Video().IsPlaying());
    // A film of the same size is drawn into the same texture object; the 64-pixel film below gets
    // one of its own size.
    EXPECT_EQ(Video().GetTexture(), texture);
    Video().Stop();
    PlayStoredFilm(64, false);
    EXPECT_EQ(Video().GetTexture()->Width(), 64);
    Video().PauseOn();
    Video().Stop();
    // A paused player counts as playing, even after Stop.
    EXPECT_TRUE(Video().IsPlaying());
}

TEST_F(VideoMgrTest, NothingWaitsForAVideoThatCannotLoadOrPlay) {
    Video().Load(ASSET_PATH());
    EXPECT_EQ(m_Log.Take("QelVideoMgr：有効なパスではありません！"), 1);
    // An empty path is refused before a load begins, so there is nothing to wait for and no error
    // to report.
    EXPECT_TRUE(Video().IsLoadEnd());
    EXPECT_FALSE(Video().IsError());

    for (const char* path : {"Videos/Absent.mp4", "Sounds/SE/PLOX_SE_0001.wav"}) {
        Video().Load(ASSET_PATH(path, false));
        ASSERT_TRUE(StepUntil([] { return Video().IsLoadEnd(); }));
        EXPECT_TRUE(Video().IsError());
        EXPECT_EQ(m_Log.Take("ロードに失敗しました！"), 1);
        m_Log.Take("");
    }

    Video().Load(ASSET_PATH("Sounds/SE/PLOX_SE_0002.wav", false));
    // Released while the load is still under way; the steps that follow give a late result the
    // chance to arrive.
    Video().Release();
    Step(10);
    EXPECT_TRUE(Video().IsLoadEnd());

    Video().Play(1280, 720, true);
    EXPECT_FALSE(Video().IsPlaying());
    Video().Play("absent.mp4", 1280, 720, true);
    Step(2);
    EXPECT_FALSE(Video().IsPlaying());
    EXPECT_EQ(m_Log.Take("cannot be played"), 2);

    // NULL is a macro in C++, so this enumerator cannot be written in code and is looked up by its
    // text.
    Video().Play(ParseEnum<qel::VideoID>("NULL").value(), 1280, 720, false);
    EXPECT_FALSE(Video().IsPlaying());
    EXPECT_EQ(m_Log.Take("no video with the identifier NULL"), 1);
}

TEST_F(VideoMgrTest, APlayerByIdentifierNeedsNoInitAndReportsAnUnknownVideo) {
    const auto players = SceneNode::Create("Players")->AddComponent<qel::TLVideoPlayer>();
    players->Play(qel::VideoID::NUM, true);
    // Loaded already holds before a frame has run; the failure shows in the next step and takes it
    // back.
    EXPECT_TRUE(players->Loaded());
    players->Load(qel::VideoID::NUM, 64, 32);
    Step();
    EXPECT_EQ(m_Log.Take("cannot be played"), 1);
    EXPECT_FALSE(players->Loaded());
    // The texture has the size that was given to Load, although the video could not be played.
    EXPECT_EQ(players->GetTexture(qel::VideoID::NUM)->Width(), 64);
}

}  // namespace
