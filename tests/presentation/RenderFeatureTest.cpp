/*
 * Draws small scenes of flat squares through the real render pipeline and checks single pixels of
 * the captured screen. A test spawns squares, volumes, overlay cameras or a glow through the
 * fixture's helpers, then calls Picture, which steps one frame and captures it. Because the camera
 * is orthographic and a unit is 10 pixels, each expected pixel can be worked out from a square's
 * position and size. Settings changed between two pictures take effect in the next one, so the
 * order of calls within a test matters.
 */
#include "app/GameArchive.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "presentation/camera/MasterCameraManager.h"
#include "presentation/post/PostEffectMgr.h"
#include "presentation/post/PostEffectPartialGlow.h"
#include "presentation/screen/RadialBlur.h"
#include "presentation/screen/Shimmer.h"
#include "support/Pictures.h"
#include "support/framework/ApplicationTest.h"

namespace {

using namespace engine;
using test::IsColor;
using Glow = qel::PostEffectPartialGlow;

constexpr Color32 kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0};

/// A black screen of 320 x 180, where a unit is 10 pixels and the origin is at (160, 90).
class RenderFeatureTest : public test::ApplicationTest {
protected:
    // The master camera is switched off so that it adds nothing to the picture. An
    // orthographicSize of 9 is half the height of the view, so 18 units span 180 pixels, which
    // gives the 10 pixels per unit that the tests count on. The culling mask lets this camera draw
    // layer 0 alone; objects on other layers need an overlay.
    void SetUp() override {
        Boot();
        MasterCameraManager::I()->GetCamera()->SetEnabled(false);
        Screen::SetSize({320, 180});
        m_Camera =
            Spawn(R"({name: Eye, position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 9,
            clearMode: SolidColor, cullingMask: [0], postProcessing: true, antialiasing: false}})")
                ->GetComponent<Camera>();
    }

    // The square spans 10 * size pixels around x = 160 + 10 * x, centred on row 90: Square(11, 2)
    // covers columns 260 to 280. The material text is pasted into the material's entry as it
    // stands, so it must be valid there, such as "tag: QelForwardBeff". Doubled braces are literal
    // ones to fmt.
    Ref<SceneNode> Square(float x, float size, std::string_view color, std::string_view material = "",
                          std::string_view shader = "Unlit") {
        return Spawn(fmt::format(
            R"({{name: Square, position: [{}, 0, 0], MeshRenderer: {{mesh: {{shape: Quad, size: {}}},
            materials: [{{shader: Shaders/{}.shader, properties: {{_BaseColor: "{}"}}, {}}}]}}}})",
            x, size, shader, color, material));
    }
    Ref<SceneNode> AddVolume(std::string_view effect) {
        return Spawn(fmt::format("{{name: V, Volume: {{profile: {{effects: [{}]}}}}}}", effect));
    }
    // The overlay has the base camera's position and size, so a square lands on the same pixels
    // through either. The layers are a list in brackets, by number or name. It draws as part of
    // m_Camera's picture because it joins that camera's stack.
    Ref<Camera> AddOverlay(std::string_view layers) {
        const auto node = Spawn(fmt::format(R"({{name: Overlay, position: [0, 0, -10],
            Camera: {{type: Overlay, orthographic: true, orthographicSize: 9, cullingMask: {}}}}})",
                                            layers));
        return m_Camera->Stack().emplace_back(node->GetComponent<Camera>());
    }
    // Returns what AttachToCamera gives, which is the glow already there when the camera has one,
    // not the newly spawned one.
    Ref<Glow> AttachGlow(std::string_view settings) {
        return Spawn(fmt::format("{{name: Settings, PostEffectPartialGlow: {{{}}}}}", settings))
            ->GetComponent<Glow>()
            ->AttachToCamera(m_Camera);
    }
    // Each call moves the scene on by one frame, so two pictures of an effect that moves with time
    // may differ.
    Bitmap Picture() {
        Step();
        return Screen::Capture();
    }

    Ref<Camera> m_Camera;
};

// The green square covers columns 150 to 170 and the red one 130 to 190, so column 160 shows which
// was drawn last and column 185 proves that the red one was drawn at all. The depths work against
// the tags: the two drawn under are nearer to the camera, at -1, and the one drawn over is further
// off, at 1. Sorting by distance would fail each case.
TEST_F(RenderFeatureTest, TaggedLayersAreDrawnUnderOrOverOrdinaryObjectsWhateverTheirDistance) {
    const struct {
        const char* tag;
        float z;
        Color32 whereTheyOverlap;
    } cases[] = {
        {"QelForwardDistant", -1, kGreen}, {"QelForwardCloseUp", -1, kGreen}, {"QelForwardBeff", 1, kRed}};
    Square(0, 2, "#00FF00", "", "Transparent");
    for (const auto& [tag, z, whereTheyOverlap] : cases) {
        const auto tagged = Square(0, 6, "#FF0000", fmt::format("tag: {}", tag), "Transparent");
        tagged->SetPosition({0, 0, z});
        const Bitmap picture = Picture();
        EXPECT_THAT(picture.At(160, 90), IsColor(whereTheyOverlap)) << tag;
        EXPECT_THAT(picture.At(185, 90), IsColor(kRed)) << tag;
        tagged->DestroyNow();
    }
}

// Layer 0 belongs to the base camera, layer 1 to a plain overlay and layer 2 to an overlay that
// also has ModelOverlay in its mask. The square moves through the three, and what is expected
// depends on its tag. On layer 1 none of these tags may show, and the last two tags must show
// nowhere.
TEST_F(RenderFeatureTest, EachKindOfCameraDrawsOnlyItsOwnLayers) {
    const struct {
        const char* tag;
        const char* shader;
        bool byBase, byModelOverlay;
    } cases[] = {
        {"QelForwardDistant", "Unlit", true, false},   {"QelForwardDistant", "Transparent", true, false},
        {"QelPost1Distant", "Unlit", true, false},     {"QelPost2Distant", "Unlit", true, false},
        {"QelForwardCloseUp", "Unlit", true, true},    {"QelForwardCloseUp", "Transparent", true, true},
        {"QelForwardBeff", "Unlit", true, true},       {"QelForwardBeff", "Transparent", true, true},
        {"OverdrawPass", "Transparent", false, false}, {"PositionPrintForward", "Transparent", false, false}};
    AddOverlay("[1]");
    AddOverlay("[2, ModelOverlay]");
    for (const auto& [tag, shader, byBase, byModelOverlay] : cases) {
        const auto square = Square(0, 2, "#FF0000", fmt::format("tag: {}", tag), shader);
        for (const auto& [layer, drawn] : {std::pair(0, byBase), {1, false}, {2, byModelOverlay}}) {
            square->SetLayer(layer);
            EXPECT_THAT(Picture().At(160, 90), IsColor(drawn ? kRed : kBlack)) << tag << shader << layer;
        }
        square->DestroyNow();
    }
}

// The white square covers columns 260 to 280. Column 292 lies 12 pixels beyond its outer edge and
// must catch some white, while column 255, 5 pixels inside the inner edge, must stay black: the
// smear runs away from the centre only. The small red square around the centre keeps its colour.
// The sample count asked for, 20, is held to 16.
TEST_F(RenderFeatureTest, RadialBlurSmearsOutwardsAndSparesTheMiddle) {
    Square(0, 1, "#FF0000");
    Square(11, 2, "#FFFFFF");
    AddVolume("{type: RadialBlurVolume, strength: 1, sampleCount: 20}");
    EXPECT_EQ(Volume::Blended<RadialBlurVolume>().sampleCount.value, 16);

    const Bitmap picture = Picture();
    EXPECT_GT(picture.At(292, 90).g, 60);
    EXPECT_THAT(picture.At(255, 90), IsColor(kBlack));
    EXPECT_THAT(picture.At(163, 90), IsColor(kRed));

    // The blur must go with the camera's post-processing switch, though the volume is still there.
    m_Camera->SetPostProcessing(false);
    EXPECT_THAT(Picture().At(292, 90), IsColor(kBlack));
}

// The character is a black square on a black ground, columns 245 to 255. Inside the disc the
// ground turns white, so the character can only stay black if it is masked out. Column 195 lies
// outside the disc and keeps its black.
TEST_F(RenderFeatureTest, TheNegativeCoversItsDiscButForMaskedCharacters) {
    const auto character = Square(9, 1, "#000000", "", "Toon")->GetComponent<Renderer>();
    AddOverlay("[UI]")->SetPostProcessing(true);  // Were it not skipped, it would turn the disc back.
    AddVolume("{type: NegaPosi, Range: 0.5, Center_X: 1}");

    const Bitmap picture = Picture();
    EXPECT_THAT(picture.At(250, 125), IsColor(kWhite));
    EXPECT_THAT(picture.At(285, 90), IsColor(kWhite));
    EXPECT_THAT(picture.At(195, 90), IsColor(kBlack));
    EXPECT_THAT(picture.At(250, 90), IsColor(kBlack));

    // The mask comes from this pass of the character's own material; without it the character is
    // inverted like the ground.
    character->GetMaterial()->SetPassEnabled("NegaposiDraw", false);
    EXPECT_THAT(Picture().At(250, 90), IsColor(kWhite));
}

// The square starts at column 160 and covers the whole height, so without the effect each row
// would turn white exactly there. A shift of at most 5 pixels either way gives the bounds 155 and
// 165.
TEST_F(RenderFeatureTest, ShimmerBendsAStraightEdgeByNoMoreThanItsPower) {
    Square(20, 40, "#FFFFFF");
    AddVolume("{type: Shimmer, Power: 20}");  // Five pixels of this screen.
    // Finds, for each row, the first column that is at least half bright. The walk has no bound of
    // its own and relies on the white square reaching into every row.
    const auto edge = [this] {
        const Bitmap picture = Picture();
        std::vector<int> places(picture.Height());
        for (int y = 0; y < picture.Height(); ++y) {
            while (picture.At(places[y], y).r < 128) ++places[y];
        }
        return places;
    };
    // The rows must differ by 6 pixels or more, so the edge is bent and not just moved as a whole.
    // The second call to edge draws a later frame, which must show another shape.
    const std::vector<int> first = edge();
    const auto [left, right] = std::ranges::minmax(first);
    EXPECT_GE(right - left, 6);
    EXPECT_GE(left, 155);
    EXPECT_LE(right, 165);
    EXPECT_NE(edge(), first);
}

// The second material in the list is null. Range 3 is wide, yet the centre stays black, so the
// feature as a whole is skipped even though its first material exists.
TEST_F(RenderFeatureTest, AFeatureWithAMissingMaterialSaysSoOnceAndDrawsNothing) {
    AddDocument("Broken.asset", R"({type: RendererSettings, features: [
        {type: NegaPosiRenderFeature, _PostProcessingMaterials: [{shader: Shaders/NegaPosi.shader}, ~]}]})");
    RenderPipeline::Get().LoadSettings("Broken.asset");
    AddVolume("{type: NegaPosi, Range: 3}");
    EXPECT_THAT(Picture().At(160, 90), IsColor(kBlack));
    EXPECT_EQ(m_Log.Take("Not Found Material"), 1);
}

// The green square is on layer 1 and reaches the screen through the overlay, while the saved
// texture shows the red one beneath it. That tells a picture taken before the overlays from one
// taken after.
TEST_F(RenderFeatureTest, TheSaverKeepsABaseCamerasPictureWithoutItsOverlaysOnlyWhileAsked) {
    Square(0, 6, "#FF0000");
    Square(0, 2, "#00FF00")->SetLayer(1);
    AddOverlay("[1]");
    // A reference, so the later checks see textures that are added or replaced after this line.
    auto& saved = GameArchive::I()->RenderTexList();
    EXPECT_THAT(Picture().At(160, 90), IsColor(kGreen));
    EXPECT_TRUE(saved.empty());

    GameArchive::I()->SetIsSaveCameraTexture(true);
    Step();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_THAT(saved.at(m_Camera.Id())->ReadPixels().At(160, 90), IsColor(kRed));

    // The texture must follow a change of screen size under the same camera id.
    Screen::SetSize({160, 90});
    Step();
    EXPECT_EQ(saved.at(m_Camera.Id())->Size(), Vector2Int(160, 90));
    EXPECT_EQ(saved.at(m_Camera.Id())->Name(), "SaveRendering_Eye");
}

// The chosen square covers columns 70 to 90 and rows 80 to 100; the other is its twin around
// column 240. The four points tested lie 5 pixels outside the corners, where the diagonal streaks
// reach. Straight above or below, at row 120, and at the twin's corner it stays dark.
TEST_F(RenderFeatureTest, OnlyChosenObjectsGlowAndTheyDoSoAlongTheStreaks) {
    const auto chosen = Square(-8, 2, "#FFFFFF");
    Square(8, 2, "#FFFFFF");
    const auto glow = AttachGlow("m_Material: System/Rendering/PartialGlowMaterial.material");
    glow->SetLayer(chosen, true);
    EXPECT_THAT(Picture().At(95, 105), IsColor(kBlack));

    glow->StartPostEffect();
    Bitmap picture = Picture();
    for (const int x : {65, 95}) {
        for (const int y : {75, 105}) EXPECT_GT(picture.At(x, y).r, 40) << x << ", " << y;
    }
    EXPECT_THAT(picture.At(80, 120), IsColor(kBlack));
    EXPECT_THAT(picture.At(255, 105), IsColor(kBlack));

    // One green streak to the right, from a camera that has moved.
    glow->SetParam(std::make_shared<Glow::Param>(
        Glow::Param{.divide = 8,
                    .angleOfStreak = 90,
                    .numOfStreak = 1,
                    .compositeType = Glow::CompositeType::_COMPOSITE_TYPE_COLORED_SCREEN,
                    .color = {0, 1, 0}}));
    // Moving the camera to -8 brings the chosen square to columns 150 to 170, so column 174 is
    // just right of it and 146 just left.
    m_Camera->Node()->SetPosition({-8, 0, -10});
    picture = Picture();
    // 240 x 135 times the divide of 8 is 1920 x 1080, so the size does not come from this screen
    // of 320 x 180.
    EXPECT_EQ(glow->WorkCompositeTex()->Size(), Vector2Int(240, 135));
    EXPECT_GT(picture.At(174, 90).g, 40);
    EXPECT_EQ(picture.At(174, 90).r, 0);
    EXPECT_THAT(picture.At(146, 90), IsColor(kBlack));
    // Dividing by 4000 would give less than one pixel, so the size is held at 1 x 1.
    glow->m_Param->divide = 4000;
    Picture();
    EXPECT_EQ(glow->WorkCompositeTex()->Size(), Vector2Int(1, 1));
    glow->m_Param->divide = 8;

    // Releasing the work textures costs nothing visible, as the next frame makes them again.
    // Releasing the clones ends the glow, and the chosen object itself is still on layer 0.
    glow->ReleaseWorkRenderTexture();
    EXPECT_THAT(Picture().At(174, 90), IsColor(picture.At(174, 90)));
    glow->ReleaseCloneObjs();
    EXPECT_THAT(Picture().At(174, 90), IsColor(kBlack));
    EXPECT_EQ(chosen->Layer(), 0);
}

// The holder puts the chosen square at columns 70 to 90. A copy that took over the local position
// without the parent would glow around column 160, which the second check would catch.
TEST_F(RenderFeatureTest, AGlowingCopyOfANestedObjectGlowsWhereTheObjectIs) {
    const auto holder = Spawn("{name: Holder, position: [-8, 0, 0]}");
    const auto chosen = Square(0, 2, "#FFFFFF");
    chosen->SetParent(holder, Keep::Local);
    const auto glow = AttachGlow("m_Material: System/Rendering/PartialGlowMaterial.material");
    glow->SetLayer(chosen, true);
    glow->StartPostEffect();
    const Bitmap picture = Picture();
    EXPECT_GT(picture.At(95, 105).r, 40);
    EXPECT_THAT(picture.At(175, 105), IsColor(kBlack));
}

// With no streaks nothing new is drawn, so a lit pixel could only be left from the glow before.
// Alpha counts too: a pixel is unlit only when all four channels are 0.
TEST_F(RenderFeatureTest, EachGlowStartsFromEmptyBlurAndCompositeTextures) {
    const auto lit = [](const RenderTexture* texture) {
        return std::ranges::count_if(texture->ReadPixels().Pixels(), [](Color32 pixel) {
            return pixel != Color32{0, 0, 0, 0};
        });
    };
    const auto glow = AttachGlow("m_Material: System/Rendering/PartialGlowMaterial.material");
    glow->SetLayer(Square(0, 2, "#FFFFFF"), false);
    glow->StartPostEffect();
    Picture();
    ASSERT_GT(lit(glow->WorkBlurredTex1()), 0);
    ASSERT_GT(lit(glow->WorkBlurredTex2()), 0);

    glow->m_Param->numOfStreak = 0;
    Picture();
    EXPECT_EQ(lit(glow->WorkBlurredTex1()), 0);
    EXPECT_EQ(lit(glow->WorkBlurredTex2()), 0);
    EXPECT_EQ(lit(glow->WorkCompositeTex()), 0);
}

// Attaching twice gives the same glow. The second camera counted here belongs to it and must go
// when it is destroyed.
TEST_F(RenderFeatureTest, AGlowWithoutMaterialKeepsThePictureAndTakesItsCameraWithIt) {
    Square(0, 2, "#FF0000");
    const auto glow = AttachGlow("");
    EXPECT_EQ(AttachGlow(""), glow);
    glow->StartPostEffect();
    EXPECT_THAT(Picture().At(160, 90), IsColor(kRed));
    EXPECT_EQ(m_Log.Take("ポストエフェクトの準備ができていません"), 1);

    EXPECT_EQ(Camera::All().size(), 2u);
    glow->DestroyNow();
    EXPECT_EQ(Camera::All().size(), 1u);
}

TEST_F(RenderFeatureTest, TheGlobalVolumeStartsWithTheCostlyEffectsOffAndSwitchesThePipelinesOwn) {
    ASSERT_TRUE(PostEffectMgr::CreateSceneNode(nullptr));
    const auto manager = PostEffectMgr::I();
    // Ambient occlusion is looked up among the pipeline's features, not in the blended volume like
    // the other two effects.
    const auto occludes = [] {
        return std::ranges::any_of(RenderPipeline::Get().Features(), [](const auto& feature) {
            return dynamic_cast<AmbientOcclusion*>(feature.get()) && feature->IsActive();
        });
    };
    manager->Init();
    EXPECT_FALSE(occludes());
    EXPECT_EQ(Volume::Blended<DepthOfField>().strength, 0.0f);
    EXPECT_GT(Volume::Blended<Bloom>().intensity.value, 0.0f);

    manager->SetSSAOActive(true);
    manager->SetDepthOfFieldActive(true);
    manager->SetBloomActive(false);
    EXPECT_TRUE(occludes());
    EXPECT_EQ(Volume::Blended<DepthOfField>().strength, 1.0f);
    EXPECT_EQ(Volume::Blended<Bloom>().intensity.value, 0.0f);

    // Init runs again with a template whose volume has no effects, and both switches must then
    // read as off.
    AddDocument("2D/Templates/GameArchive/GlobalVolume.template", "{name: Bare, Volume: {}}");
    manager->Init();
    EXPECT_FALSE(manager->SSAOActive() || manager->BloomActive());
}

// The square is neutral grey, so red minus blue is 0 without a tint, negative when cold and
// positive when warm. The last call switches off just the warm volume and still expects 0, so the
// cold one must no longer apply by then.
TEST_F(RenderFeatureTest, TheAttackVolumesTintThePictureColdAndWarm) {
    const auto root = GameArchive::I();
    root->LoadSystemAll();
    ASSERT_TRUE(StepUntil([&] { return root->IsLoadEnd(); }));
    Square(0, 4, "#808080");
    const auto warmth = [&](const char* volume, bool on) {
        root->SetActiveVolume(volume, on);
        const Color32 color = Picture().At(160, 90);
        return color.r - color.b;
    };
    EXPECT_LT(warmth("NormalAttackVolumeProfile", true), -15);
    EXPECT_GT(warmth("SpAttackVolumeProfile", true), 15);
    EXPECT_EQ(warmth("SpAttackVolumeProfile", false), 0);
}

}  // namespace
