/*
 * Checks a camera rig that follows an object, zooms, shakes, plays animations and registers itself
 * in a list under a key. SetUp boots the application, spawns a rig with the key Main and steps a
 * frame so that the camera is in place; the tests then call the rig, step time and compare the
 * camera's position. Frames last a thirtieth of a second, which the expected distances rely on.
 */
#include "engine/animation/Animator.h"
#include "presentation/rig/CameraListMgr.h"
#include "presentation/rig/CameraMgr.h"
#include "support/Vectors.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
using test::IsNear;

class CameraRigTest : public test::ApplicationTest {
protected:
    // The text goes through fmt, so literal braces are doubled and the key fills the single pair.
    // Pan moves Eye from x 0 to 60 in two seconds, which is one unit a frame at normal speed.
    Ref<CameraMgr> SpawnRig(std::string_view key) {
        return Spawn(fmt::format(R"(
name: Rig
CameraMgr: {{m_CameraListKey: "{}", m_CameraObject: Eye, m_DefaultAttachObject: Hero, m_DefaultPosition: [0, 2, -5],
            m_DefaultAttachObjectViewPosition: [3, 0, 0]}}
Animator: {{states: {{Rest: {{}}, Pan: {{tracks: {{Eye/position.x: {{0: 0, 2: 60}}}}}}}}}}
children: [{{name: Eye}}, {{name: Hero}}]
)",
                                 key))
            ->GetComponent<CameraMgr>();
    }
    void SetUp() override {
        Boot();
        m_Rig = SpawnRig("Main");
        m_Hero = m_Rig->Node()->Find("Hero");
        Step();
    }
    Vector3 Eye() { return m_Rig->CameraObject()->Position(); }

    Ref<CameraMgr> m_Rig;
    Ref<SceneNode> m_Hero;
};

TEST_F(CameraRigTest, ItFollowsAtItsOffsetAndLooksPastWhatItFollows) {
    m_Hero->SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(Eye(), IsNear({10, 2, -5}));
    // The view position's 3 is a distance beyond the hero as the camera sees it: from (10, 2, -5)
    // to (10, 0, 3) is (0, -2, 8).
    EXPECT_THAT(m_Rig->CameraObject()->Forward(), IsNear(Normalized({0, -2, 8})));

    m_Rig->CameraSlideRotate(90.0f);
    Step();
    EXPECT_THAT(Eye(), IsNear({5, 2, 0}));
    // This takes effect without a step: the camera moves to the hero's other side, 5 away, and the
    // view point lands 3 beyond the hero at z -3.
    m_Rig->ObjectFowardCameraRotate({10, 0, -20});
    EXPECT_THAT(Eye(), IsNear({10, 2, 5}));
    EXPECT_THAT(m_Rig->ViewPosition(), IsNear({10, 0, -3}));
}

TEST_F(CameraRigTest, AZoomTracksItsTargetCallsBackOnceAndReturns) {
    int zooms = 0, returns = 0;
    m_Rig->AttachObjectZoom({1, 1, 0}, {0, 0, 0}, 0.5f, [&] { ++zooms; });
    // A zoom is already running, so this one is ignored; otherwise the camera would end at the
    // offset made from the nines.
    m_Rig->AttachObjectZoom({9, 9, 9}, {0, 0, 0}, 0.1f);
    Step(5);
    m_Hero->SetPosition({0, 0, 4});
    StepSeconds(1.0f);
    EXPECT_EQ(zooms, 1);
    // The hero moved to z 4 during the zoom. The camera ends 1 behind and 1 above it there, at (0,
    // 1, 3), and not at the place where the hero stood when the zoom began.
    EXPECT_THAT(Eye(), IsNear({0, 1, 3}));
    EXPECT_TRUE(m_Rig->IsEntrustCamera());

    m_Rig->ZoomReset(0.5f, [&] { ++returns; });
    StepSeconds(1.0f);
    EXPECT_EQ(returns, 1);
    EXPECT_THAT(Eye(), IsNear({0, 2, -1}));
    EXPECT_FALSE(m_Rig->IsEntrustCamera());
}

TEST_F(CameraRigTest, AShakeMovesTheCameraWithoutTurningItAndMayBeCutShortByItsEnd) {
    const Vector3 rest = Eye(), ahead = m_Rig->CameraObject()->Forward();
    m_Rig->ShakeCamera(0.3f);
    m_Rig->ShakeCamera(1.0f);
    // Twelve frames are 0.4 seconds, past the first shake's 0.3, so the movement seen here comes
    // from the longer one.
    Step(12);
    EXPECT_GT(glm::distance(Eye(), rest), 0.01f);
    EXPECT_THAT(m_Rig->CameraObject()->Forward(), IsNear(ahead));
    StepSeconds(1.0f);
    EXPECT_THAT(Eye(), IsNear(rest));

    ShakeObject shakes;
    for (int i = 0; i < 3; ++i) shakes.StartShake(1.0f);
    Step(2);
    shakes.StopShake();
    EXPECT_FALSE(shakes.IsShakeing());
    EXPECT_EQ(shakes.GetShakeOffset(), Vector3(0.0f));
}

TEST_F(CameraRigTest, AnAnimationKeepsItsSpeedOverAPauseAndItsTimeOverANewClip) {
    m_Rig->SetSpeed(2.0f);
    m_Rig->PlayAnim("Pan");
    Step(5);
    const float before = Eye().x;
    m_Rig->PauseAnim();
    Step(5);
    // The second call resumes. Five paused frames add nothing, and five more at double speed add 5
    // x 2 = 10 units.
    m_Rig->PauseAnim();
    Step(5);
    EXPECT_NEAR(Eye().x - before, 10.0f, 1e-2f);

    AddDocument("Back.anim", "{tracks: {Eye/position.x: {0: 0, 2: -60}}}");
    m_Rig->ChangeAnimClip("Pan", "Back");
    Step();
    // The new clip mirrors the old one, so x changes sign but keeps its size if the time is kept.
    // That size is before + 10, or before + 12 with one more frame, and 11 give or take 1.1 admits
    // both. A restart from 0 would fall short.
    EXPECT_NEAR(Eye().x, -before - 11.0f, 1.1f);
}

TEST_F(CameraRigTest, TheFirstRigKeepsAKeyAndOneWithoutAKeyWaitsForIt) {
    const auto list = CameraListMgr::I();
    // The second rig is refused the key, and destroying it must not take the key from the first.
    SpawnRig("Main")->Node()->DestroyNow();
    EXPECT_EQ(m_Log.Take("登録済みのカメラです"), 1);
    EXPECT_EQ(list->GetCameraMgr("Main"), m_Rig);

    const auto late = SpawnRig("");
    Step(3);
    late->SetCameraListKey("Late");
    Step();
    EXPECT_EQ(list->GetActiveCameraMgr(), m_Rig);

    // Destroying the active rig hands its role to the remaining one and frees the key Main for a
    // successor.
    m_Rig->Node()->DestroyNow();
    EXPECT_EQ(list->GetActiveCameraMgr(), late);
    EXPECT_EQ(list->GetCameraMgr("Main"), nullptr);
    const auto successor = SpawnRig("Main");
    EXPECT_EQ(list->GetCameraMgr("Main"), successor);
}

}  // namespace
