/*
 * Stages two characters on the battle's real stage, takes pictures along a camera swing and judges
 * them by their mean colour. UseRealStage has to come before Play, and the pictures depend on the
 * order of steps, since light and colour changes stay in force for the later ones.
 */
#include "engine/render/Screen.h"
#include "staging/StagingTest.h"
#include "staging/services/TimelineLight.h"
#include "staging/services/TimelinePostEffect.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

using StagedPictureTest = test::StagingTest;

/// The mean of a grid of pixels, from 0 to 255 a channel.
Vector3 MeanColor(const Bitmap& picture) {
    // Samples the middle of each 16 by 16 block of a 1280 by 720 picture: 45 rows of 80, hence the
    // divisor.
    Vector3 sum(0.0f);
    for (int y = 8; y < 720; y += 16) {
        for (int x = 8; x < 1280; x += 16) {
            const Color32 pixel = picture.At(x, y);
            sum += Vector3(pixel.r, pixel.g, pixel.b);
        }
    }
    return sum / (45.0f * 80.0f);
}

TEST_F(StagedPictureTest, TheStagingCameraShowsTheCastWithTheSequencesPostEffects) {
    UseRealStage();
    m_Main->SetActor(ActorType::Player_1,
                     LoadTemplate("3D/Character/R05/vega/pfb_cha_vega_000.template")->Instantiate());
    m_Main->SetActor(ActorType::Enemy_1,
                     LoadTemplate("3D/Character/S00/golem/pfb_cha_golem_000.template")->Instantiate());
    AddDocument("Sparks.template", R"(
        name: Sparks
        ParticleSystem: {sprite: UI/fx_glow.png, bursts: {0: 60}, lifetime: 0.6, speed: [3, 8], size: 0.12, drag: 3,
                         facing: Stretched, glow: 3, color: "#FFD98A"})");
    Play(1.5, R"(
        Stage: {ObjectCreateActor: {m_ActorType: Stage}},
        Player01: {ObjectCreateActor: {}},
        Enemy01: {ObjectCreateActor: {m_ActorType: Enemy_1, m_Position: [0, 0, 3], m_Rotation: [0, 180, 0]}},
        Sparks: {ObjectCreate: {at: 0.4, m_Object: Sparks.template, m_Position: [0, 1.3, 2.4]}},
        CameraSetting: {m_CameraPos: [0, 1.6, 1.5], m_CameraAnimation: {states: {Swing: {tracks: {
            position: {0: [4, 0.4, -6], 1: [7, 0, 0, outCubic]}, rotation: {0: [2, -34, 0], 1: [0, -90, 0, outCubic]},
            scale.z: 40}}}}},
        CameraAnimation: {m_AnimName: Swing})");
    const Vector3 opening = MeanColor(test::Shot("staging-opening"));
    StepSeconds(0.5f);
    m_Main->Light().SetIntensity(2);
    test::Shot("staging-impact");
    // Together with the 0.5 s above this passes the length of 1.5 s, so the closing picture shows
    // the held last frame.
    StepSeconds(1);
    const Vector3 closing = MeanColor(test::Shot("staging-closing"));
    EXPECT_GT(glm::distance(opening, closing), 1.0f);
    EXPECT_GT(closing.b - closing.g, 10.0f) << "the stage stands in a violet night";

    // The -100 drains the colour: blue, more than 10 above green a moment ago, must now lie within
    // 1 of it.
    m_Main->PostEffect().SetColorAdjustments(0, 0, Color::White(), 0, -100);
    const Vector3 grey = MeanColor(test::Shot("staging-grey"));
    EXPECT_NEAR(grey.b, grey.g, 1.0f);
}

}  // namespace
