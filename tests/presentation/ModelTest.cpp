/*
 * Tests what is built around a character model: shared materials, visibility, attachment nodes,
 * gradient maps, backups, bone tracking, faces, speed and loading. The fixture registers a small
 * Doll template and spawns it, and the tests change it through ModelRootNode and the helper
 * components. They then read the effect from the renderers' materials, the node tree, the log or a
 * captured picture. Effects that are worked out per frame need a Step first, while calls on
 * ModelRootNode itself mostly show at once.
 */
#include "core/time/SpeedSetterListMgr.h"
#include "engine/animation/Animator.h"
#include "engine/render/Texture.h"
#include "presentation/model/CharacterFaceController.h"
#include "presentation/model/GradientMap.h"
#include "presentation/model/ModelBackupManager.h"
#include "presentation/model/ModelController.h"
#include "presentation/model/ModelLoader.h"
#include "presentation/model/ModelRootNode.h"
#include "presentation/model/ModelTimeLineHelper.h"
#include "support/Pictures.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
using test::IsColor;

constexpr Color kRed{1, 0, 0, 1};

class ModelTest : public test::ApplicationTest {
protected:
    // The files must be registered before the Doll is spawned, since the template refers to them
    // by name. Head and Arm share skin, only Arm has a second slot (steel), ShadowMdl has a
    // renderer without materials, and Spare is inactive from the start.
    void SetUp() override {
        ApplicationTest::SetUp();
        AddFile("x_TEX_01.png", Bitmap(8, 16, {255, 255, 255, 255}).ToPng());
        AddDocument("skin.material", "{shader: Shaders/Toon.shader, properties: {_MainTex: x_TEX_01.png}}");
        AddDocument("steel.material", "shader: Shaders/Toon.shader");
        AddDocument("Doll.template", R"(
name: Doll
ModelRootNode: {}
CharacterFaceController: {}
children:
  - {name: Head, MeshRenderer: {mesh: {shape: Cube}, materials: [skin.material]}}
  - {name: Arm, MeshRenderer: {materials: [skin.material, steel.material]}}
  - {name: ShadowMdl, MeshRenderer: {}}
  - {name: Hip, children: [{name: Hand, position: [1, 0, 0]}]}
  - {name: Spare, active: false})");
        m_Doll = Spawn("instance: Doll");
        m_Model = m_Doll->GetComponent<ModelRootNode>();
    }

    // Slot 1 exists on Arm only, where it holds steel.
    static Material& MaterialOf(SceneNode* doll, const char* part, int slot = 0) {
        return *doll->Find(part)->GetComponent<Renderer>()->Materials().at(slot);
    }
    // Joins the names of the enabled renderers in the order of the search, so "ArmShadowMdl" means
    // that Arm and ShadowMdl are on and Head is not.
    std::string ShownParts() const {
        std::string shown;
        for (const auto& renderer : m_Doll->GetComponentsInChildren<Renderer>()) {
            if (renderer->Enabled()) shown += renderer->Name();
        }
        return shown;
    }

    Ref<SceneNode> m_Doll;
    Ref<ModelRootNode> m_Model;
};

TEST_F(ModelTest, AMaterialIsSharedWithinAModelAndWithNoOther) {
    const auto twin = m_Doll->Clone();
    m_Model->Material_SetColor("skin", "_BaseColor", kRed);
    EXPECT_EQ(MaterialOf(m_Doll, "Head").GetColor("_BaseColor"), kRed);
    EXPECT_EQ(MaterialOf(m_Doll, "Arm").GetColor("_BaseColor"), kRed);
    EXPECT_EQ(MaterialOf(m_Doll, "Arm", 1).GetColor("_BaseColor"), Color::White());
    EXPECT_EQ(MaterialOf(twin, "Head").GetColor("_BaseColor"), Color::White());

    std::vector<std::string> names;
    // An empty name selects all materials. Each comes once, although skin sits on two renderers.
    twin->GetComponent<ModelRootNode>()->MaterialExecWithName(
        "", [&](const std::string& name, Material&) { names.push_back(name); });
    EXPECT_THAT(names, testing::ElementsAre("skin", "steel"));
    m_Model->Material_SetFloat("silk", "_Gloss", 1.0f);
    EXPECT_EQ(m_Log.Take("[MODEL_ROOT] 存在しないマテリアルが指定されました[silk]"), 1);

    // A faint blue with alpha 0 is enough to switch the keyword on.
    m_Model->SetEmissionColor({0, 0, 0.1f, 0});
    EXPECT_TRUE(MaterialOf(m_Doll, "Head").IsKeywordEnabled("_EMISSION"));
    m_Model->MaterialReset();
    EXPECT_FALSE(MaterialOf(m_Doll, "Head").IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(MaterialOf(m_Doll, "Head").IsPassEnabled("NegaposiDraw"));
    EXPECT_EQ(MaterialOf(m_Doll, "Head").GetColor("_BaseColor"), Color::White());
}

// The flag of a part and that of the whole model are kept apart, and a renderer is on only when
// both are. Arm can therefore be switched on while the model is hidden, which IsVisible reports
// although nothing is drawn. Both MODEL_BASE and the empty name address the whole model, and
// showing it again leaves Head off.
TEST_F(ModelTest, APartIsShownOnlyWithTheWholeModel) {
    m_Model->SetVisible("Head", false);
    m_Model->SetVisible("Arm", false);
    m_Model->SetVisible("MODEL_BASE", false);
    m_Model->SetVisible("Arm", true);
    EXPECT_EQ(ShownParts(), "");
    EXPECT_TRUE(m_Model->IsVisible("Arm"));
    m_Model->SetVisible("", true);
    EXPECT_EQ(ShownParts(), "ArmShadowMdl");
}

TEST_F(ModelTest, ASecondWalkForgetsPartsThatHaveBecomeInactive) {
    EXPECT_FALSE(m_Model->GetMeshBones().contains("Spare"));
    m_Doll->Find("Head")->SetActive(false);
    // The reset has to come before the walk: it drops what the first walk collected, so that Head,
    // inactive by now, is no longer found by name.
    m_Model->ResourceReset();
    m_Model->ManualTraverse();
    m_Model->SetVisible("Head", false);
    EXPECT_EQ(m_Log.Take("Rendererが見つかりません:Head"), 1);
    EXPECT_EQ(ShownParts(), "ArmShadowMdl");
}

TEST_F(ModelTest, WhatHangsOnAModifierFacesItsTargetAndStaysWhenItGoes) {
    // Hand stands at (1, 0, 0) and the target at (5, 0, 0), so the direction to face is +x.
    m_Model->SetPositionLookAtNullModifier({5, 0, 0});
    const auto beam = SceneNode::Create("Beam", m_Model->GetNull("Hip/Hand"));
    // Asking again must give the node that Beam already hangs on, not a new one.
    EXPECT_EQ(m_Model->GetNull("Hip/Hand").Get(), beam->Parent().Get());
    Step();
    m_Model->ResetNullModifier();
    // Beam moves down to Hand itself when the modifier goes, and keeps the direction it was turned
    // to.
    EXPECT_EQ(beam->Path(), "Doll/Hip/Hand/Beam");
    EXPECT_NEAR(beam->Forward().x, 1.0f, 1e-4f);
    // Nulls are found by their path below the root, so the bare name of a deeper node fails.
    EXPECT_FALSE(m_Model->GetNull("Hand"));
    EXPECT_EQ(m_Log.Take("存在しないNULLが指定されました[Hand]"), 1);
}

TEST_F(ModelTest, AGradientMapRecoloursThePictureWhileItIsEnabled) {
    Spawn(
        "{name: Camera, position: [0, 0, -3], Camera: {clearMode: SolidColor}, Light: {type: Directional}}");
    const Color32 plain = Screen::Capture().At(640, 360);
    EXPECT_GT(plain.g, 150);

    // The ramp turns green in its middle, which no tint of a grey could give.
    const auto map = m_Doll->Find("Head")->AddComponent<GradientMap>();
    map->SetGradient(Gradient({{0.0f, Color::Black()}, {0.5f, {0, 1, 0, 1}}, {1.0f, kRed}}, {}));
    const Bitmap ramp = map->CreateTexture()->ReadPixels();
    // Texel i holds the gradient at i / 128. Texel 64 is exactly the middle key, and texel 127 is
    // at 0.992, which is 98.4% of the way from green to red: 251 red and 4 green.
    EXPECT_THAT(ramp.At(64, 0), IsColor({0, 255, 0}, 0));
    EXPECT_THAT(ramp.At(127, 0), IsColor({251, 4, 0}, 1));
    // The brightness of the lit surface picks the colour from the ramp. A white base reaches the
    // red end; halving the base colour below moves the lookup to the green middle.
    EXPECT_THAT(Screen::Capture().At(640, 360), IsColor({plain.r, 0, 0}, 20));
    m_Model->Material_SetColor("skin", "_BaseColor", {0.5f, 0.5f, 0.5f, 1});
    EXPECT_THAT(Screen::Capture().At(640, 360), IsColor({0, plain.g, 0}, 20));
    map->SetEnabled(false);
    // The base colour was halved above and outlives the map, so it needs its own reset before the
    // plain picture returns.
    m_Model->ResetDiffuseColor();
    EXPECT_THAT(Screen::Capture().At(640, 360), IsColor(plain));
}

// Register counts its users, and only the UnRegister that brings the count to zero restores and
// returns true. The second Register comes after a map was switched off. One map is even destroyed
// in between, yet the keyword is set again on Arm's second material after the restore. One
// UnRegister too many returns false and logs an error.
TEST_F(ModelTest, TheLastUserOfABackupRestoresTheGradientMaps) {
    const auto map = m_Doll->Find("Head")->AddComponent<GradientMap>();
    const auto doomed = m_Doll->Find("Arm")->AddComponent<GradientMap>();
    ModelBackupManager& backups = *ModelBackupManager::I();
    backups.Register(m_Doll);
    map->SetEnabled(false);
    backups.Register(m_Doll);
    doomed->DestroyNow();

    EXPECT_FALSE(backups.UnRegister(m_Doll));
    EXPECT_FALSE(map->Enabled());
    EXPECT_TRUE(backups.UnRegister(m_Doll));
    EXPECT_TRUE(MaterialOf(m_Doll, "Arm", 1).IsKeywordEnabled("USE_GRADIENT_MAP_NTSC"));
    EXPECT_FALSE(backups.UnRegister(m_Doll));
    EXPECT_EQ(m_Log.Take("バックアップリストにオブジェクトが見つかりませんでした。Doll"), 1);
}

TEST_F(ModelTest, AHolderTracksTheBonesAndLendsItsValuesOnlyWhileBound) {
    const auto holder =
        Spawn("{name: Holder, ModelTimeLineHelper: {m_EnableOutline: true, m_OutlineSize: 99}}");
    const auto outline = [&] { return MaterialOf(m_Doll, "Head").GetFloat("_OutlineSize"); };
    // Read before the Doll is put under the holder, as the value to compare with once the holder
    // lets go.
    const float own = outline();
    m_Doll->SetParent(holder);
    m_Doll->Find("Hip")->SetPosition({0, 2, 0});
    Step(3);
    const auto tracker = holder->Find("TrackingSkeletonRoot/Hand");
    // Trackers lie directly below their root under the bone's name and take its world position:
    // Hip at (0, 2, 0) plus Hand at (1, 0, 0).
    EXPECT_EQ(tracker->Position(), Vector3(1, 2, 0));
    EXPECT_EQ(outline(), 99.0f);

    // Switching the holder off ends the binding, and switching it on does not bring it back. It
    // takes a ResourceReset of the model to bind again.
    holder->SetActive(false);
    holder->SetActive(true);
    Step(2);
    EXPECT_EQ(outline(), own);
    EXPECT_FALSE(tracker->ActiveInHierarchy());

    m_Model->ResourceReset();
    Step();
    EXPECT_EQ(outline(), 99.0f);
    EXPECT_TRUE(tracker->ActiveInHierarchy());
    m_Doll->SetParent(nullptr);
    Step(2);
    EXPECT_EQ(outline(), own);
}

// The texture is read as two columns of four cells, numbered from 0 down each column. Number 5 is
// column 1, row 1, so its offset is (0.5, 1 - 0.25). Number 9 is out of range: it logs an error
// and shows the last cell, 7, at (0.5, 0.25).
TEST_F(ModelTest, FacesRunDownTheColumns) {
    const auto face = m_Doll->GetComponent<CharacterFaceController>();
    for (const auto& [number, offset] :
         {std::pair{1, Vector2(0, 0.75f)}, {5, {0.5f, 0.75f}}, {9, {0.5f, 0.25f}}}) {
        face->ChangeFaceNo(number, false);
        EXPECT_EQ(MaterialOf(m_Doll, "Head").TextureOffset("_MainTex"), offset);
    }
    EXPECT_EQ(m_Log.Take("範囲外エラー : 9"), 1);
}

TEST_F(ModelTest, AQuickBlinkFollowsByChanceButNeverAThird) {
    for (const auto& [ratio, run] : {std::pair{0.0f, 1}, {100.0f, 2}}) {
        const auto doll = Spawn("instance: Doll");
        const auto face = doll->GetComponent<CharacterFaceController>();
        face->m_QuickMepachiRatio = ratio;
        face->SetMepachiStart(true);
        // The open eye lies in the first column and the closed one in the second, so x alone tells
        // them apart.
        const auto closed = [&] { return MaterialOf(doll, "Head").TextureOffset("_MainTex").x > 0.0f; };
        for (int round = 0; round < 3; ++round) {
            int blinks = 0;
            // The first blink of a round may take 130 frames to come, a quick one must follow
            // within 30. When none does, the round is over, and the next one waits for a new
            // blink.
            for (int patience = 130; StepUntil(closed, patience); patience = 30) {
                ++blinks;
                ASSERT_TRUE(StepUntil(std::not_fn(closed), 5));
            }
            EXPECT_EQ(blinks, run);
        }
    }
}

// The two trees differ only in the Animator on the root. Without it the group's speed does not
// reach the Animator of the part, which stays at 1.
TEST_F(ModelTest, AnimatorsFollowTheModelSpeedOnlyBelowAnAnimatedRoot) {
    const auto animated =
        Spawn("{name: A, Animator: {}, ModelController: {}, children: [{name: Part, Animator: {}}]}");
    const auto still = Spawn("{name: B, ModelController: {}, children: [{name: Part, Animator: {}}]}");
    SpeedSetterListMgr::SetSpeed(ModelController::SPEED_GROUP, 0.5f);
    EXPECT_EQ(animated->Find("Part")->GetComponent<Animator>()->Speed(), 0.5f);
    EXPECT_EQ(still->Find("Part")->GetComponent<Animator>()->Speed(), 1.0f);
}

TEST_F(ModelTest, ALoaderLoadsOnlyAfterInitAndHidesTheModel) {
    ModelLoader loader;
    const auto load = [&] {
        loader.LoadInstant(ASSET_PATH("Doll.template", true), false, m_Doll);
        // The loader is no part of the scene, so it gets its Update by hand in each frame. Before
        // Init it never reports an end, and the wait runs out after 20 frames.
        return StepUntil([&] { return loader.Update(), loader.IsLoadEnd(); }, 20);
    };
    EXPECT_FALSE(load());
    loader.Init();
    ASSERT_TRUE(load());
    const Ref<SceneNode> first = loader.ModelObject();
    EXPECT_EQ(first->Path(), "Doll/Doll");
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(loader.Controller()->FaceController());

    ASSERT_TRUE(load());
    Step();
    // Loading again with the same loader destroys the model it loaded before, so the old reference
    // becomes empty.
    EXPECT_FALSE(first);

    // The model is named after its template, whatever its root is called.
    AddDocument("Figure.template", "{name: Doll, ModelRootNode: {}}");
    loader.LoadInstant(ASSET_PATH("Figure.template", true), false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return loader.Update(), loader.IsLoadEnd(); }, 20));
    EXPECT_EQ(loader.ModelObject()->Name(), "Figure");
}

}  // namespace
