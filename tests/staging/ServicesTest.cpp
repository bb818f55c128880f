/*
 * Calls the sequencer's services for camera, objects, effects, interface, post effects, light,
 * fade and sound, and checks what becomes of their changes when playback ends. Most tests start a
 * sequence through Play, which preloads it and advances one step, then work on m_Main's services
 * while it runs or holds its last frame. StopByForce cuts the sequence and steps once more, so the
 * checks after it see the result of the clean-up.
 */
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "presentation/character/TolvanModel.h"
#include "presentation/post/ControlSSAO.h"
#include "sound/SoundManager.h"
#include "staging/StagingTest.h"
#include "staging/services/TimelineCamera.h"
#include "staging/services/TimelineEffect.h"
#include "staging/services/TimelineFade.h"
#include "staging/services/TimelineLight.h"
#include "staging/services/TimelineObject.h"
#include "staging/services/TimelinePostEffect.h"
#include "staging/services/TimelineSound.h"
#include "staging/services/TimelineUI.h"
#include "support/Pictures.h"

using namespace engine;
using test::IsAt;

namespace {

constexpr const char* kIdle = "CameraSetting: {}";
constexpr const char* kGolem = "3D/Character/S00/golem/pfb_cha_golem_000.template";

using ServicesTest = test::StagingTest;

TEST_F(ServicesTest, TheCameraIsPlacedMovedShakenAndReset) {
    // The fixture destroys the stage's own node of this name, so this one is the base the camera
    // is placed from. Base (10, 0, 0) plus m_CameraPos gives (10, 2, -5); the yaw of 90 turns the
    // animation's 2 along z into 2 along x, hence 12.
    Spawn("{name: Ensyutu_point, position: [10, 0, 0]}");
    Play(2, R"(
        CameraSettingSelect: {m_CameraPos: [0, 2, -5], m_CameraRot: [0, 90, 0], m_CameraAnimationSub: {states: {Move: {}}},
            m_CameraAnimationMain: {states: {Move: {tracks: {position: {0: [0, 0, 0], 0.3: [0, 0, 2]}, scale.z: 25}}}}},
        CameraAnimation: {m_AnimName: Move},
        CameraShake: {at: 0.5, to: 1.5, m_ShakeParamName: Heavy})");
    const Ref<SceneNode> node = m_Main->Camera()->GetCameraAnimObject();
    const Ref<Camera> camera = node->GetComponent<Camera>();
    // By 0.4 s the move, whose last key is at 0.3, is over and the shake, due at 0.5, has not
    // begun.
    StepSeconds(0.4f);
    EXPECT_THAT(node->Position(), IsAt(12, 2, -5));
    EXPECT_THAT(m_Main->Camera()->GetCameraAttachObject()->Position(), IsAt(12, 2, -5));
    EXPECT_EQ(camera->FieldOfView(), 25.0f);

    float farthest = 0.0f;
    // Runs past the shake's end at 1.5 s. Offsets added to an already shaken position would drift
    // beyond the upper bound or leave a remainder afterwards.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        farthest = std::max(farthest, glm::distance(node->Position(), Vector3(12, 2, -5)));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.14f))) << "shake must not add up";
    EXPECT_THAT(node->Position(), IsAt(12, 2, -5));

    StopByForce();
    EXPECT_THAT(node->Position(), IsAt(10, 0, 0));
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
}

TEST_F(ServicesTest, TheFirstSettingTrackChoosesTheCameraForTheOthers) {
    m_Main->EnableCamera(1, true);
    m_Main->SetPlayerSide(1);
    // Neither the later CameraSetting nor CameraAnimation names a camera. A height of 3 on camera
    // 1 and none on camera 0 shows that the index given inside the group applies to them too.
    Play(1, R"(
        Group: {CameraSettingSelect: {m_CameraIndex: 1, m_CameraAnimationSub: &moves
            {states: {Rest: {}, Up: {tracks: {position: [0, 3, 0]}}}}}},
        CameraSetting: {m_CameraAnimation: *moves}, CameraAnimation: {m_AnimName: Up})");
    EXPECT_THAT(m_Main->GetCamera(0)->GetCameraAnimObject()->Position(), IsAt(0, 0, 0));
    EXPECT_THAT(m_Main->GetCamera(1)->GetCameraAnimObject()->Position(), IsAt(0, 3, 0));
}

TEST_F(ServicesTest, AHiddenCharacterGetsItsColoursAndScaleBack) {
    const Ref<SceneNode> golem = LoadTemplate(kGolem)->Instantiate();
    Step();
    const auto colors = [&] {
        std::vector<Color> all;
        for (const auto& renderer : golem->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            for (const auto& material : renderer->Materials()) {
                all.insert(all.end(),
                           {material->GetColor("_BaseColor"), material->GetColor("_EmissionColor")});
            }
        }
        return all;
    };
    const std::vector<Color> before = colors();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    golem->SetLocalScale(Vector3(3.0f));
    m_Main->SetActor(ActorType::Enemy_1, golem);
    Play(1, "Enemy01: {ObjectCreateActor: {m_ActorType: Enemy_1}}");
    EXPECT_THAT(golem->LocalScale(), IsAt(1, 1, 1));

    TimelineObject& objects = m_Main->Object();
    // Two tints in a row check that the second does not take the first for the original. Green
    // must then turn up exactly once, from the eyes.
    objects.SetColor("Enemy01", green);
    objects.SetColor("Enemy01", red);
    objects.SetEyeEmissionColor("Enemy01", green);
    EXPECT_THAT(colors(), testing::Contains(red));
    EXPECT_THAT(colors(), testing::Contains(green).Times(1));

    StopByForce();
    EXPECT_TRUE(colors() == before);
    EXPECT_EQ(golem->LocalScale().x, golem->GetComponent<TolvanModel>()->FieldScale());
}

TEST_F(ServicesTest, RegisteredObjectsAttachByNameAndReportWhatIsMissing) {
    // Lifts the parent so that its share can be told apart: m_Position (4, 0, 0) plus (0, 7, 0)
    // gives (4, 7, 0), and the actor's own local (1, 2, 3) drops out.
    m_Actor->Parent()->SetPosition({0, 7, 0});
    Play(1, "Player01: {ObjectCreateActor: {m_Position: [4, 0, 0]}}");
    EXPECT_THAT(m_Actor->Position(), IsAt(4, 7, 0)) << "the former parent's place stays as an offset";

    TimelineObject& objects = m_Main->Object();
    const Ref<SceneNode> source = Spawn("name: Sword");
    const Ref<SceneNode> sword = objects.SetObject("Prop", source, false);
    // A name already taken makes no second copy; the call returns the node above the first one.
    EXPECT_EQ(objects.SetObject("Prop", source, false), sword->Parent());
    objects.SetLocalPos("Prop", "", {0, 0, 1});
    objects.AttachParent("Prop", "Player01", "Actor");
    EXPECT_THAT(sword->Position(), IsAt(4, 7, 1));
    objects.AttachCamera("Prop");
    EXPECT_TRUE(sword->IsWithin(SequencerNode("SceneCameraTransform")));
    objects.AttachParent("Prop", "", "");
    EXPECT_EQ(objects.GetObject("Prop")->Parent(), SequencerNode("TimelinePlayBase"));
    EXPECT_THAT(sword->Position(), IsAt(4, 7, 1));

    objects.AttachParent("Prop", "Nobody", "");
    objects.AttachParent("Prop", "Player01", "Tail");
    objects.SetLocalRot("Prop", "Hilt", {});
    objects.SetLocalRot("Nobody", "Hilt", {});
    for (const char* line :
         {"親オブジェクト「Nobody」は登録されていません", "親ノード「Tail」が「Player01」にありません",
          "モデル「Prop」に指定ノード「Hilt」はありません"}) {
        EXPECT_EQ(m_Log.Take(line), 1) << line;
    }
    StopByForce();
    EXPECT_TRUE(!sword && source);
}

TEST_F(ServicesTest, EffectsAndInterfaceObjectsLastForTheirSequence) {
    Play(5, kIdle);
    TimelineEffect& effects = m_Main->Effect();
    const Ref<SceneNode> source = Spawn("{name: Sparks, ParticleSystem: {duration: 9, rate: 10}}");
    const Ref<SceneNode> sparks = effects.SetEffect("Fx", source);
    EXPECT_EQ(effects.SetEffect("Fx", m_Actor), sparks);
    effects.SetSpeed("Fx", 2);
    // Offsets accumulate, so two turns of 90 degrees make 180 and forward becomes (0, 0, -1).
    for (int i = 0; i < 2; ++i) effects.SetOffsetRot("Fx", {0, 90, 0});
    // Effects keep running at time scale 0: thirty steps make one second, which speed 2 turns into
    // 2.0.
    m_Main->SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(sparks->GetComponent<ParticleSystem>()->Time(), 2.0f, 1e-3f);
    EXPECT_THAT(sparks->Forward(), IsAt(0, 0, -1));

    const Ref<SceneNode> banner =
        Spawn("{name: Banner, rect: {size: [200, 200]}, Image: {color: '#FF0000'}}");
    m_Main->UI().SetUI("Title", banner);
    Step();
    EXPECT_THAT(Screen::Capture().At(640, 360), test::IsColor({255, 0, 0}));
    m_Main->UI().SetActive("Title", false);
    EXPECT_FALSE(SequencerNode("Banner")->ActiveInHierarchy());

    StopByForce();
    EXPECT_FALSE(sparks || SequencerNode("Title"));
}

TEST_F(ServicesTest, PostEffectsAreResetAfterEachSequenceAndTheLightAfterTheChain) {
    const Ref<Volume> volume = SequencerNode("TimelineBoxVolume")->GetComponent<Volume>();
    const auto depthOfField = volume->Profile()->Find<DepthOfField>();
    const Ref<ControlSSAO> occlusion = SequencerNode("ControlSSAO")->GetComponent<ControlSSAO>();
    const Ref<Light> light = m_Stage->GetComponentInChildren<Light>();
    Spawn("Volume: {profile: {effects: [{type: Bloom, threshold: 1.25}]}}");

    Play(1, kIdle);
    EXPECT_FALSE(depthOfField->active);
    m_Main->PostEffect().SetBloom(2, 1, 1);
    m_Main->PostEffect().SetDepthOfFieldActive(true);
    m_Main->PostEffect().SetSSAmbientOcclusionActive(true);
    m_Main->Light().SetIntensity(9);
    m_Main->Light().SetRot({1, 2, 3});
    EXPECT_EQ(Volume::Blended<Bloom>().threshold.value, 2.0f);
    EXPECT_TRUE(occlusion->IsActiveSSAO());

    // Queues another run while the first still plays, so the next stop ends a sequence but not the
    // chain. Bloom and depth of field are reset there, whereas the light keeps its 9 until the
    // second stop restores the fixture's 1.5.
    m_Main->SetPlayData_File("Test", true);
    StopByForce();
    EXPECT_EQ(Volume::Blended<Bloom>().threshold.value, 1.25f);
    EXPECT_FALSE(depthOfField->active || occlusion->IsActiveSSAO());
    EXPECT_EQ(light->Intensity(), 9.0f);

    StopByForce();
    EXPECT_TRUE(depthOfField->active);
    EXPECT_EQ(light->Intensity(), 1.5f);
    EXPECT_THAT(light->Node()->Euler(), IsAt(50, 30, 0));
}

TEST_F(ServicesTest, TheEndOfAChainLiftsOnlyAFadeThatStillMovesAndIsNotToContinue) {
    Preload("Test", 5, kIdle);

    const struct {
        float seconds;
        bool fadeContinue;
        bool staysCovered;
    } cases[] = {{1.0f, false, false}, {1.0f, true, true}, {0.1f, false, true}};
    // Each fade is cut about 0.5 s after it starts. One of 1 s is still moving and gets lifted,
    // unless fadeContinue holds it; one of 0.1 s has finished, and the screen stays covered.
    for (const auto& [seconds, fadeContinue, staysCovered] : cases) {
        m_Main->SetPlayData_File("Test", true);
        m_Main->Play();
        Step();
        m_Main->Fade().FadeOut(seconds, Color::Black(), {}, FadeMgr::PRIO::_TOP, fadeContinue);
        StepSeconds(0.5f);
        StopByForce();
        StepSeconds(1);
        EXPECT_EQ(FadeMgr::IsProd(FadeMgr::PRIO::_ALL), staysCovered) << seconds << " " << fadeContinue;

        // Clears both the cover and the continue flag, which would otherwise carry over into the
        // next case.
        m_Main->Fade().FadeClear(true, FadeMgr::PRIO::_TOP);
        Step(5);
        EXPECT_FALSE(FadeMgr::IsProd(FadeMgr::PRIO::_ALL) || m_Main->Fade().CheckFadeContinue());
    }
}

TEST_F(ServicesTest, AVoicePlaysAsAnEffectAndSoOutlastsItsStop) {
    QelEngineBase::SoundManager& manager = *QelEngineBase::SoundManager::I();
    constexpr int kCritical = 112;
    manager.LoadSE(kCritical);
    ASSERT_TRUE(StepUntil([&] { return manager.IsLoadEndSE(); }));

    TimelineSound& sound = m_Main->Sound();
    EXPECT_EQ(sound.VOICE_Play("SE_sync_critical"), kCritical);
    // Leaves the sound running, because VOICE_Play started it as an effect; Stop with the name
    // ends it.
    sound.VOICE_Stop(kCritical);
    Step();
    EXPECT_TRUE(manager.IsPlayingSE(kCritical));
    sound.Stop("SE_sync_critical", 1.0f);
    Step();
    EXPECT_FALSE(manager.IsPlayingSE(kCritical));

    EXPECT_EQ(sound.SE_Play("unknown"), -1);
    EXPECT_EQ(sound.GetPlayingHandle("SE_sync_critical"), -1);
    // Handles are looked up by SE_ plus the full name, so a name that itself begins with SE_ has
    // it twice. The handle is still returned after the stop, so it does not tell whether the sound
    // is audible.
    EXPECT_EQ(sound.GetPlayingHandle("SE_SE_sync_critical"), kCritical);
}

}  // namespace
