/*
 * Drives the overlays that lie over a screen (fades, loading indicators, touch ripples and the
 * held camera picture) and judges them by pixels, frame counts and hit tests. A fade is started by
 * a call and then advances with each Step until it stops running. The blue of the base camera
 * marks an uncovered screen and a dark colour a covered one, so a single corner pixel tells how
 * far a fade has come. Timings assume thirty frames a second plus about one frame for the start.
 */
#include "engine/ui/EventSystem.h"
#include "support/Pictures.h"
#include "support/Touches.h"
#include "ui2d/ScreenTest.h"
#include "ui2d/overlays/TapReaction_002D.h"

using namespace engine;
using enum FadeMgr::PRIO;
using test::IsColor;

namespace {

constexpr Color32 kClear{0, 0, 255};
constexpr Color32 kCovered{4, 5, 14};

class OverlaysTest : public test::ScreenTest {
protected:
    static Color32 Corner() { return Screen::Capture().At(8, 8); }
    int FramesOfFade() {
        int frames = 0;
        // The limit of 100 frames turns a fade that never ends into a failed expectation instead
        // of an endless loop.
        for (; FadeMgr::IsFadeRun(_ALL) && frames < 100; ++frames) Step();
        return frames;
    }
    void ShowTitleSky() { Spawn("{rect: {anchor: stretch}, Image: {sprite: UI/bg_title.png}}", m_Canvas); }
};

TEST_F(OverlaysTest, AFadeCoversTheScreenTakesItsTouchesAndRevealsIt) {
    FadeMgr::FadeOutStart(_BOTTOM, 1.0f);
    // The fade already running wins: this one is dropped, along with its priority, type and
    // shorter time.
    FadeMgr::FadeOutStart(_TOP, 0.1f, FadeMgr::TYPE::_BATTLE);
    EXPECT_FALSE(FadeMgr::IsProd(_TOP)) << "refused while another runs";
    Step(16);
    // After 16 frames the one-second fade is halfway: blue goes from 255 to 14 and stands at 134.
    // The remaining half takes about 15 more.
    EXPECT_THAT(Corner(), IsColor({2, 2, 134}));
    EXPECT_NEAR(FramesOfFade(), 15, 1);
    EXPECT_THAT(Corner(), IsColor(kCovered));
    // A covered screen also catches touches: the hit test finds something in a corner that is
    // empty once the fade is gone.
    EXPECT_TRUE(FadeMgr::IsProd(_ALL) && EventSystem::HitTest({8, 8}));

    FadeMgr::FadeOutStart(_BOTTOM, 1.0f);
    EXPECT_EQ(FramesOfFade(), 0) << "covered already";

    FadeMgr::FadeInStart(_BOTTOM, 0.5f);
    EXPECT_FALSE(FadeMgr::IsProd(_ALL));
    EXPECT_NEAR(FramesOfFade(), 16, 1);
    // The clear picture and the freed touches are read one frame after the fade stops running.
    Step();
    EXPECT_THAT(Corner(), IsColor(kClear));
    EXPECT_FALSE(EventSystem::HitTest({8, 8}));

    FadeMgr::FadeInStart(_BOTTOM, 0.5f);
    EXPECT_EQ(FramesOfFade(), 0) << "clear already";
}

TEST_F(OverlaysTest, AFadeOutThatIsInterruptedEndsWithTheFadeInThatTookOver) {
    FadeMgr::FadeOutStart(_TOP, 1.0f);
    Step(5);
    const int partlyCovered = Corner().b;
    FadeMgr::FadeInStart(_ALL, 0.2f);
    Step();
    // Less blue means more cover. The fade-in starts from the full cover, so the corner darkens
    // first although it is about to be revealed.
    EXPECT_LT(Corner().b, partlyCovered) << "covered first, then revealed";
    EXPECT_NEAR(FramesOfFade(), 7, 1);
    EXPECT_FALSE(FadeMgr::IsProd(_TOP));

    FadeMgr::FadeOutStart(_BG_TOP, 0.2f);
    FramesOfFade();
    EXPECT_THAT(Corner(), IsColor(kCovered));
    // _BG_TOP covers the screen just as well, but its cover is not reported under _TOP.
    EXPECT_FALSE(FadeMgr::IsProd(_TOP));
}

TEST_F(OverlaysTest, TheBattlesCoverKeepsItsOwnPace) {
    FadeMgr::FadeOutStart(_BOTTOM, 1.0f, FadeMgr::TYPE::_BATTLE);
    // The battle type ignores the requested time: one second here and two seconds below both take
    // about 7 frames.
    EXPECT_NEAR(FramesOfFade(), 7, 1);
    EXPECT_TRUE(m_Overlays->CockpitLoading_01()->IsProd() && !m_Overlays->CockpitFade()->IsProd());
    EXPECT_LT(test::Shot("battle-cover").At(8, 8).b, 128);
    FadeMgr::FadeInStart(_BOTTOM, 2.0f);
    EXPECT_NEAR(FramesOfFade(), 7, 1);
    EXPECT_THAT(Corner(), IsColor(kClear));
}

TEST_F(OverlaysTest, TheIndicatorsShowOverTheFadeAndCanReturnAtOnce) {
    FadeMgr::FadeOutStart(_TOP, 0.0f);
    const std::pair<Base2D*, std::string> indicators[]{{m_Overlays->CockpitLoading(), "loading"},
                                                       {m_Overlays->CockpitConnecting(), "connecting"}};
    for (const auto& [indicator, name] : indicators) {
        const Vector2Int middle = ScreenRectOf(*indicator->Node()->Find("Plate")).Center();
        // In, Out and In again without a Step between them must leave the indicator shown.
        Base2D::In2D(indicator);
        Base2D::Out2D(indicator);
        Base2D::In2D(indicator);
        Step(10);
        EXPECT_THAT(test::Shot(name).At(middle.x, middle.y), Not(IsColor(kCovered)));
        Base2D::Out2D(indicator);
        Step(3);
        EXPECT_THAT(Screen::Capture().At(middle.x, middle.y), IsColor(kCovered));
        EXPECT_FALSE(indicator->IsProd() || Base2D::IsProdEnd2D(indicator));
    }
}

TEST_F(OverlaysTest, RipplesFollowAHeldFingerTakeNoTouchesAndDieAway) {
    // The sky gives the hit test below something to find, since its result is dereferenced without
    // a check.
    ShowTitleSky();
    const auto ripples = m_Overlays->Node()->GetComponentsInChildren<TapReaction_002D>();
    const auto playing = [&] { return std::ranges::count_if(ripples, [](auto& r) { return r->IsProd(); }); };
    test::Tap({960, 180});
    Step(2);
    EXPECT_EQ(playing(), 2);
    // Ripple positions count from the middle of the screen: (960, 180) minus (640, 360) is (320,
    // -180).
    EXPECT_EQ(ripples[0]->GetPos(), Vector3(320, -180, 0));
    EXPECT_FALSE(EventSystem::HitTest({960, 180})->IsWithin(m_Overlays->Node()));
    test::Shot("tap");

    InputFeed::FingerDown(0, {320, 360});
    Step(40);
    EXPECT_GT(playing(), 0);
    EXPECT_EQ(ripples[0]->GetPos(), Vector3(-320, 0, 0));
    InputFeed::FingerUp(0);
    Step(15);
    EXPECT_EQ(playing(), 0);
}

TEST_F(OverlaysTest, ACamerasPictureIsHeldFadedAndThenFreed) {
    CameraFade& fade = *m_Overlays->CameraFade();
    ShowTitleSky();  // A layer that covers the camera is not in its picture.
    // Inside a frame, as a flow does it, so that the same frame is drawn.
    Engine::Get().AddStep(FrameStage::Update, [&fade, camera = m_Camera]() mutable {
        // The step runs in each frame, but the exchange empties the captured camera, so SetScreen
        // is called once.
        if (camera) fade.SetScreen(std::exchange(camera, nullptr));
    });
    Step();
    EXPECT_FALSE(fade.IsReady());
    ASSERT_TRUE(StepUntil([&] { return fade.IsReady(); }, 1));
    EXPECT_FALSE(GameArchive::I()->IsSaveCameraTexture());

    fade.View(0);
    // From here on the live scene would be red, so a blue corner can only come from the held
    // picture.
    m_Canvas->SetActive(false);
    m_Camera->SetBackgroundColor({1, 0, 0, 1});
    Step(2);
    EXPECT_THAT(Corner(), IsColor(kClear));
    fade.FadeStart(0.2f);
    Step(4);
    // 0.2 seconds are 6 frames. Four steps, the first of which only starts the fade, give one
    // half: blue picture and red scene mix to (128, 0, 128).
    EXPECT_THAT(Corner(), IsColor({128, 0, 128}));
    ASSERT_TRUE(StepUntil([&] { return Base2D::IsProdEnd2D(&fade); }, 5));
    EXPECT_THAT(Corner(), IsColor({255, 0, 0}));
    // Once the fade has ended, no render texture may be left in the archive's list.
    EXPECT_TRUE(GameArchive::I()->RenderTexList().empty());
}

TEST_F(OverlaysTest, ACameraThatDrewNothingIsReadyWithNoPicture) {
    CameraFade& fade = *m_Overlays->CameraFade();
    // A disabled camera never draws, so waiting for its picture must end without one, and View
    // then leaves the screen as it is.
    fade.SetScreen(Spawn("Camera: {enabled: false}")->GetComponent<Camera>());
    ASSERT_TRUE(StepUntil([&] { return fade.IsReady(); }, 2));
    fade.View(0);
    Step();
    EXPECT_THAT(Corner(), IsColor(kClear));
}

TEST(CameraFadeTest, CropsToTheMiddleSixteenByNine) {
    EXPECT_EQ(CameraFade::CropOf({1280, 720}), Rect(0, 0, 1, 1));
    // 1280 wide needs 720 of the 1024 rows: 720 / 1024 = 0.703125, and half of the rest,
    // 0.1484375, lies on either side.
    EXPECT_EQ(CameraFade::CropOf({1280, 1024}), Rect(0, 0.1484375f, 1, 0.703125f));
    EXPECT_EQ(CameraFade::CropOf({2560, 720}), Rect(0.25f, 0, 0.5f, 1));
}

}  // namespace
