/*
 * Drives the master camera through the MasterCameraManager singleton and reads the result from its
 * scene node. Some tests set the manager's state directly, by registered owners, shakes or a
 * constraint source, and step frames so that it takes effect. Another lets spawned cameras with
 * game and script data switch each other. The last two leave the manager out and check ShakeParam
 * and MayaCameraConverter on small rigs of their own.
 */
#include "app/GameArchive.h"
#include "engine/animation/ParentConstraint.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/camera/MayaCameraConverter.h"
#include "presentation/camera/ShakeParam.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
using SHAKE_PRISET = MasterCameraManager::SHAKE_PRISET;

constexpr Vector3 kParked{0, 1000, 1000};

class MasterCameraTest : public test::ApplicationTest {
protected:
    static MasterCameraManager& Manager() { return *MasterCameraManager::I(); }
    static SceneNode& Master() { return *Manager().CameraObjBase(); }
};

struct Owner : ICameraObject {
    CameraControlNode& GetNode() override { return node; }
    // Counts the frames in which this owner was the one that drove the camera.
    void Eval() override { ++frames; }
    Ref<SceneNode> RefObject() const override { return nullptr; }

    CameraControlNode node{*this};
    int frames = 0;
};

TEST_F(MasterCameraTest, ItStartsParkedAndHiddenAndTheRootFitsItToTheScreen) {
    EXPECT_EQ(Master().Position(), kParked);
    EXPECT_FALSE(Master().ActiveSelf());
    GameArchive::I()->LoadSystemAll();
    ASSERT_TRUE(StepUntil([] { return GameArchive::I()->IsLoadEnd(); }));
    EXPECT_TRUE(Manager().GetCamera()->IsPhysical());

    Master().DestroyNow();
    Manager().SetActive(true);
    Step();
    EXPECT_FALSE(Manager().GetCamera());
}

// Registering first again moves it to the top instead of adding a second entry: it gets the first
// frame, and one Unregister is enough to hand over to second. The temporary owner dies at the end
// of its statement and must drop out by itself, or the next Step would call a dead object.
TEST_F(MasterCameraTest, TheLatestOwnerDrivesIt) {
    Owner first;
    Owner second;
    for (Owner* owner : {&first, &second, &first}) Manager().Register(*owner);
    Manager().Register(*std::make_unique<Owner>());
    Step();
    Manager().Unregister(first);
    Manager().Unregister(first);
    Step(2);
    EXPECT_EQ(first.frames, 1);
    EXPECT_EQ(second.frames, 2);
    EXPECT_TRUE(Master().ActiveSelf());
    Manager().Unregister(second);
    EXPECT_FALSE(Master().ActiveSelf());
}

// LERGE leaves z alone and SMALL_XYZ moves it, which shows that the second shake has taken over.
// It starts while x is still displaced, so it must return to the place from before the first
// shake, not to where it found the camera.
TEST_F(MasterCameraTest, AShakeEndsWhereTheCameraStoodAlsoWhenAnotherCutsIn) {
    Manager().ShakeCamera(SHAKE_PRISET::LERGE);
    Step(5);
    EXPECT_NE(Master().Position().x, kParked.x);
    EXPECT_EQ(Master().Position().z, kParked.z);
    Manager().ShakeCamera(SHAKE_PRISET::SMALL_XYZ);
    Step(5);
    EXPECT_NE(Master().Position().z, kParked.z);
    StepSeconds(0.3f);
    EXPECT_EQ(Master().Position(), kParked);
}

TEST_F(MasterCameraTest, ItFollowsACameraOnAStageWithTheStageOffset) {
    const auto stage = Spawn(
        "{name: PLOX_STG00, children: [{name: Rig, children: [{name: Eye, position: [1, 2, 3], Camera: "
        "{}}]}]}");
    const auto eye = stage->GetComponentInChildren<Camera>();
    Manager().SetActive(true);
    Manager().SetOffsetPos({10, 0, 0});
    Manager().SetConstraintSource(eye);
    Manager().CameraRefConstraint()->SetConstraintActive(true);
    // Set after the source was chosen, so the value has to be copied while following, not just
    // once at the start.
    eye->SetFieldOfView(25);
    Step(3);
    EXPECT_EQ(Master().Position(), Vector3(11, 2, 3));
    EXPECT_EQ(Manager().GetCamera()->FieldOfView(), 25);

    Manager().RemoveConstraintSource();
    Step(3);
    EXPECT_EQ(Master().Position(), Vector3(11, 2, 3));
}

TEST_F(MasterCameraTest, GameCamerasGiveWayUntilTheLastScriptCameraGoes) {
    const auto game = [&] { return Spawn("{name: Game, Camera: {}, GameCameraAdditionalData: {}}"); };
    const auto script = [&] {
        return Spawn("{name: Script, Camera: {fieldOfView: 20}, ScriptCameraAdditionalData: {}}");
    };
    const std::array games{game(), game(), game()};
    const auto first = script();
    const auto second = script();
    // One script camera is still active here, so the game cameras must stay hidden. When the
    // second goes they return at once, without a Step, and take over its field of view of 20.
    first->SetActive(false);
    for (const auto& node : games) EXPECT_FALSE(node->ActiveSelf());
    second->SetActive(false);
    for (const auto& node : games) {
        EXPECT_TRUE(node->ActiveSelf());
        EXPECT_EQ(node->GetComponent<Camera>()->FieldOfView(), 20);
    }
}

// The value is offset + range * cos(2 pi t / cycle), and an axis with cycle 0 stays at 0. The
// first frame has t = 0, so y = 1 + 2 = 3; six frames of 1/30 s later t = 0.2, half a cycle, so y
// = 1 - 2 = -1.
TEST_F(MasterCameraTest, ANamedShakeIsACosineForItsLife) {
    const auto node = Spawn(R"(
name: Rig
ShakeParam: {m_Params: [{m_Name: Bump, m_Life: 0.5, m_Range: 2, m_Cycle: [0, 0.4, 0], m_Offset: 1}]}
children: [{name: Follower, ShakeParam: {m_Reference: ..}}])");
    const auto shake = node->GetComponent<Misc::ShakeParam>();
    shake->StartShake("Bump", false);
    Step();
    EXPECT_EQ(node->Find("Follower")->GetComponent<Misc::ShakeParam>()->m_CurShake, Vector3(0, 3, 0));
    Step(6);
    EXPECT_NEAR(shake->m_CurShake.y, -1.0f, 1e-4f);
    Step(10);
    EXPECT_EQ(shake->m_CurShake, Vector3(0));

    shake->StartShake("Bump", true);
    // Frame 25 has t = 24/30 = 0.8, two whole cycles, so y is 3 again. Looping must not wrap the
    // time at the life of 0.5, which would give t = 0.3 and y = 1.
    Step(25);
    EXPECT_NEAR(shake->m_CurShake.y, 3.0f, 1e-3f);
}

TEST_F(MasterCameraTest, ARigTakesItsFieldOfViewFromItsScaleAndShakesAlongItsOwnAxes) {
    const auto rig =
        Spawn("{name: Rig, rotation: [0, 90, 0], scale: [1, 1, 35], Camera: {}, MayaCameraConverter: {}}");
    const auto converter = rig->GetComponent<Misc::MayaCameraConverter>();
    converter->SetShakePos({0, 0, 2});
    converter->SetOffsetPos({0, 1, 0});
    Step();
    // A yaw of 90 degrees turns the shake of 2 along z into 2 along world x, and the offset adds 1
    // in y.
    EXPECT_LT(glm::distance(rig->Position(), {2, 1, 0}), 1e-4f);
    EXPECT_EQ(rig->GetComponent<Camera>()->FieldOfView(), 35);
}

}  // namespace
