/*
 * Checks how light presets are parsed from text, chosen for a camera and applied to a scene's
 * lights, and how ambient light, light maps and fog reach the environment. SetText builds one
 * preset whose red value sets the brightness of light B, so a test can tell from B's intensity
 * which preset is in force. LightTest writes such presets to files before it spawns the receiver
 * that reads them, and IntensityOf switches the preset and steps a frame before it looks.
 */
#include "app/GameArchive.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "presentation/light/DefaultLightPresetText.h"
#include "presentation/light/LightMapController.h"
#include "support/Vectors.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
using test::IsNear;

/// Twelve lines: an orange point light, a directional one of that red, and two dark ones.
std::string SetText(int red = 200) {
    // Mixed line ends, double spaces, a tab, a surplus fifth number, a comment and a blank line
    // are put in to be tolerated; they do not add to the twelve lines. Values are in hundredths,
    // so the default red of 200 means 2.0.
    return fmt::format(
        "10 10 10 100\r\n100  50\t0 1000 7\n100 200 300 1\n"
        "10 10 10 100\n{} 0 0 0\n100 0 0 0\n// A comment\n\n"
        "10 10 10 100\n0 0 0 0\n0 0 100 0\n"
        "10 10 10 100\n0 0 0 0\n0 0 100 0\n",
        red);
}

TEST(DefaultLightPresetTextTest, KeepsTheCompleteSetsUpToTheLimit) {
    std::string many;
    for (int i = 0; i < 42; ++i) many += SetText() + "\n";
    // After twelve lines one line is skipped as a separator, whatever it holds. In the two cases
    // after the commented one, the blank line is that separator, and the next line has too few
    // numbers or a comma, which ends the reading with one set. Of 42 sets, 40 are kept.
    const std::pair<std::string, size_t> cases[] = {
        {"", 0},
        {"// Title\n" + SetText() + "1 2 3 4\n" + SetText(), 2},
        {SetText() + SetText(), 1},  // The second set's first line is taken for the separator.
        {SetText() + "\n1 2 3\n" + SetText(), 1},
        {SetText() + "\n1 2 3 4,5\n" + SetText(), 1},
        {many, 40}};
    for (const auto& [text, sets] : cases) EXPECT_EQ(DefaultLightPresetText::Read(text).size(), sets) << text;
}

TEST(DefaultLightMgrTest, FindsACamerasSetByFileNameAndGroup) {
    const DefaultLightMgr manager;
    EXPECT_EQ(manager.DefaultLightInfoTbl.size(), 156u);
    EXPECT_EQ(manager.GetDefaultLightSetNo("CMN_CAM_HG001_0", 1), 1);
    EXPECT_EQ(manager.GetDefaultLightSetNo("CMN_CAM_SC001_0", 1), 0);
    // The same camera has set 0 in group 1 and set 2 in group 9, so the name alone does not
    // decide.
    EXPECT_EQ(manager.GetDefaultLightSetNo("CMN_CAM_SC001_0", 9), 2);
    EXPECT_EQ(manager.GetDefaultLightSetNo("CMN_CAM_SK001_2", 2), 3);
    EXPECT_EQ(manager.GetDefaultLightSetNo("CMN_CAM_GD110_LMH_0", 25), 0);
}

class LightTest : public test::ApplicationTest {
protected:
    void SetUp() override {
        Boot();
        // The file number is the group number plus one: group 9 reads file 10, with B at 2 in set
        // 0 and 3 in set 1. Group 10 reads file 11, which has a single set with B at 4.
        AddFile("DefaultLight/DefaultLight_10.txt", SetText(200) + "\n" + SetText(300));
        AddFile("DefaultLight/DefaultLight_11.txt", SetText(400));
        m_Receiver = Spawn(R"(
name: Lights
DefaultLightSetReciever: {m_GroupNo: 9, m_Transform: [A, B, C, D], m_Light: [A, B, C, D], m_LightDebug: [~, B/Marker, ~, ~]}
children:
  - {name: A, Light: {}}
  - {name: B, Light: {}, children: [{name: Marker, active: false, children: [{name: Cube}]}]}
  - {name: C, Light: {}}
  - {name: D, Light: {}}
)")
                         ->GetComponent<DefaultLightSetReciever>();
        Step();
    }

    Light& LightOf(const char* name) { return *m_Receiver->Node()->Find(name)->GetComponent<Light>(); }
    float IntensityOf(int group, int set) {
        m_Receiver->ChangeLight(group, set);
        Step();
        return LightOf("B").Intensity();
    }
    void ActivateAnotherScene() {
        AddDocument("Other.engine", "[{name: Root}]");
        SceneManager::Get().Load("Other", SceneMode::Additive);
        // The scene is there after a step, and can be made active only then.
        Step();
        ASSERT_TRUE(SceneManager::Get().SetActiveScene(SceneManager::Get().FindScene("Other")));
    }

    Ref<DefaultLightSetReciever> m_Receiver;
};

TEST_F(LightTest, ASetPlacesAndColoursTheLights) {
    EXPECT_EQ(LightOf("A").GetLightType(), LightType::Point);
    EXPECT_EQ(LightOf("A").GetColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(LightOf("A").Range(), 10.0f);
    // The text has 100 200 300: hundredths, with x mirrored.
    EXPECT_THAT(LightOf("A").Node()->Position(), IsNear({-1, 2, 3}));
    // Red 2.0 is above one, so the colour is divided by it and alpha drops to 0.5; the 2.0 becomes
    // the intensity.
    EXPECT_EQ(LightOf("B").GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_THAT(LightOf("B").Node()->Forward(), IsNear({-1, 0, 0}));
    EXPECT_EQ(LightOf("C").GetColor(), Color::Black());
    EXPECT_EQ(LightOf("C").Intensity(), 0.0f);
    EXPECT_EQ(GameArchive::I()->DefaultLightMgr().Reciver(), m_Receiver);

    m_Receiver->m_DebugMode = true;
    Step();
    // Skipping inactive nodes means that the cube is found only if debug mode has switched the
    // marker on. It sits 3 units against the light's direction of (-1, 0, 0).
    EXPECT_THAT(m_Receiver->Node()->Search("Cube", Inactive::Skip)->Position(), IsNear({3, 0, 0}));
}

TEST_F(LightTest, WhatIsMissingChangesNothingAndStaleSetsSurviveAChangeOfGroup) {
    EXPECT_EQ(IntensityOf(9, 1), 3.0f);
    // Group 9 has no set 2 or 40, and group 50 has no file, so B stays at 3 from the call before.
    EXPECT_EQ(IntensityOf(9, 2), 3.0f);
    EXPECT_EQ(IntensityOf(9, 40), 3.0f);
    EXPECT_EQ(IntensityOf(50, 0), 3.0f);
    EXPECT_EQ(IntensityOf(10, 0), 4.0f);
    // File 11 has no set 1, so set 1 of group 9 is still in its place and gives 3.
    EXPECT_EQ(IntensityOf(10, 1), 3.0f);
}

TEST_F(LightTest, ACapturedSetComesBack) {
    LightOf("B").SetIntensity(7.0f);
    LightOf("A").Node()->SetPosition({5, 6, 7});
    // Apply stores the lights as they stand in the current set, 0. Going to set 1 and back shows
    // that the stored values are used and the file's 2.0 is not read again.
    m_Receiver->Apply();
    EXPECT_EQ(IntensityOf(9, 1), 3.0f);
    EXPECT_EQ(IntensityOf(9, 0), 7.0f);
    EXPECT_THAT(LightOf("A").Node()->Position(), IsNear({5, 6, 7}));
}

TEST_F(LightTest, AmbientLightMapsAndFogFollowTheActiveScene) {
    const auto stage = Spawn(R"(
name: Stage
children:
  - name: Maps
    LightMapController:
      {m_ShadowLightMap: [UI/fx_glow.png], m_NormalLightMap: [UI/fx_ring.png], m_ReflectionMap: [UI/fx_rays.png],
       m_Fog: true, m_FogEndDistance: 42, lightmapParameters: [{renderer: ../Floor, lightmapIndex: 0}]}
  - {name: Floor, MeshRenderer: {}, ReflectionProbe: {}}
  - {name: Destroyed, children: [{name: Maps, LightMapController: {}}]}
)");
    // A controller that is gone before the scene changes must not be reached by the change.
    stage->Find("Destroyed")->DestroyNow();
    ActivateAnotherScene();

    const Environment& environment = Environment::Current();
    // The first line of each light adds 0.1 to the ambient light, and four lights make 0.4.
    EXPECT_THAT(Vector3(environment.ambientColor.ToVector()), IsNear({0.4f, 0.4f, 0.4f}));
    EXPECT_TRUE(environment.fog);
    EXPECT_EQ(environment.fogEnd, 42.0f);
    // The shadow and the normal picture together make one light map, and no direction picture is
    // given for it.
    ASSERT_EQ(environment.lightMaps.size(), 1u);
    EXPECT_FALSE(environment.lightMaps[0].direction);
    EXPECT_EQ(stage->GetComponentInChildren<Renderer>()->LightMapIndex(), 0);
    EXPECT_TRUE(stage->GetComponentInChildren<ReflectionProbe>()->GetTexture());
}

}  // namespace
