/*
 * Hooks custom passes, image effects and volumes into the render pipeline and judges them by the
 * pixels that come out. Action runs a function at a chosen point of the frame, which lets a test
 * record the order of passes, issue its own draws or copy the picture halfway. AddVolume supplies
 * effect settings, which reach the picture of cameras with post-processing on. Several tests take
 * a picture, change one setting and take another, so the sequence of statements matters.
 */
#include "engine/render/Environment.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTest.h"

using namespace engine;
using namespace test;

namespace {

/// Enqueues itself for every camera.
class Action final : public RenderFeature, public RenderPass {
public:
    // The pipeline gets a share in the feature, so callers may ignore the result. Keeping it
    // allows switching the feature off.
    static std::shared_ptr<Action> Add(PassEvent event, CommandBuffer::Command action) {
        const auto feature = std::make_shared<Action>();
        feature->SetEvent(event);
        feature->m_Action = std::move(action);
        RenderPipeline::Get().AddFeature(feature);
        return feature;
    }

    // Feature and pass are one object, so the pass lives as long as the feature that enqueues it.
    void AddRenderPasses(RenderContext& context) override { context.Enqueue(*this); }
    void Execute(RenderContext& context) override { m_Action(context); }

private:
    CommandBuffer::Command m_Action;
};

class Inverter final : public Component, public ImageEffect {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // A negative pass writes nothing, which stands for an effect that leaves its destination
        // alone.
        if (pass >= 0) Blit(source, destination, m_Material, pass);
    }

    int pass = 1;

private:
    // Pass 0 writes zeros, so a Blit that ignored the pass number would show black instead of the
    // inverted picture.
    Material m_Material{Shader::FromYaml(R"(
        properties: {_MainTex: {texture: ~}}
        passes:
          - fragment: "void main() { oColor = vec4(0.0); }"
          - fragment: "void main() { oColor = vec4(1.0 - texture(_MainTex, vUv).rgb, 1.0); }")")};
};

class Passes : public RenderTest {
protected:
    Ref<Volume> AddVolume(std::string_view effect, std::string_view fields = "") {
        // Doubled braces are literal ones to fmt, so the effect's fields end up in a map of their
        // own inside the list, and the volume's fields follow the profile.
        return Spawn(
                   fmt::format("{{name: V, Volume: {{profile: {{effects: [{{{}}}]}}, {}}}}}", effect, fields))
            ->GetComponent<Volume>();
    }
};

TEST_F(Passes, RunByEventThenInEnqueueOrderForEachCamera) {
    const auto base = AddCamera("");
    base->Stack() = {AddCamera("type: Overlay")};
    std::string order;
    const auto note = [&](char c) {
        // The character is captured by value because note has returned by the time the pass runs.
        // Subtracting 32 makes it upper case, which marks the last camera of the stack.
        return [&, c](RenderContext& r) { order += r.IsLastInStack() ? c - 32 : c; };
    };
    Action::Add(PassEvent::AfterRendering, note('d'));
    Action::Add(PassEvent::BeforeOpaques, note('a'));
    Action::Add(PassEvent::BeforeOpaques, note('b'));
    Action::Add(PassEvent::AfterSky, note('x'))->SetActive(false);
    const auto buffer = std::make_shared<CommandBuffer>();
    buffer->Add(note('c'));
    base->AddCommandBuffer(PassEvent::AfterTransparents, buffer);

    Screen::Capture();
    base->RemoveCommandBuffer(PassEvent::AfterTransparents, buffer);
    Screen::Capture();
    // Though d was added first, its event comes last, while a and b share an event and keep their
    // order. The buffer belongs to the base camera, so c has no upper-case partner and is missing
    // after the removal.
    EXPECT_EQ(order, "abcdABDabdABD");
}

TEST_F(Passes, DrawsFilterByTagQueueLayerAndPassSwitch) {
    AddFlatCamera();
    AddShape("Quad", "Unlit", "tag: Far");
    DrawSettings settings;
    // The settings are captured by reference, so assigning to them changes what the next picture
    // draws.
    Action::Add(PassEvent::BeforeOpaques, [&](RenderContext& context) { context.DrawRenderers(settings); });
    // A single matching tag is enough. The other rows each add one condition the quad fails: wrong
    // tag, queue, layer or stencil value.
    const std::pair<DrawSettings, Color32> cases[] = {
        {{.tags = {"Near", "Far"}}, kWhite},
        {{.tags = {"Near"}}, kBlack},
        {{.tags = {"Far"}, .queues = kTransparentQueues}, kBlack},
        {{.tags = {"Far"}, .layers = {2}}, kBlack},
        {{.tags = {"Far"}, .stencil = {true, StencilState::Test::Equal}, .stencilReference = 1}, kBlack}};
    for (const auto& row : cases) {
        settings = row.first;
        EXPECT_THAT(Pixel(), IsColor(row.second)) << "row " << &row - cases;
    }

    // This quad carries the tag, but its material switches that pass off, so it must stay unseen
    // at pixel 150.
    AddShape("Quad", "Unlit", "tag: Far, disabledPasses: [Far]", "position: [5, 0, 0]");
    settings = cases[0].first;
    EXPECT_THAT(Pixel(150), IsColor(kBlack));
}

TEST_F(Passes, ThePostProcessedPictureCanBeSavedBeforeItsOverlays) {
    const auto base = AddCamera("backgroundColor: '#FFFFFF', postProcessing: true");
    base->Stack() = {AddCamera("type: Overlay")};
    const Sketch cover(base->Stack()[0], [](Batch& batch) {
        batch.AddRect(nullptr, {0, 0, 150, 100}, kBlue);
    });
    AddVolume("type: ColorAdjustments, colorFilter: '#FF0000'");
    RenderTexture saved(200, 100);
    Action::Add(PassEvent::AfterPostProcessing, [&](RenderContext& context) {
        // The action runs for the overlay as well. Without this check, its blue rectangle would
        // overwrite the saved picture.
        if (!context.GetCamera().IsOverlay()) Blit(context.CameraColor(), saved);
    });

    EXPECT_THAT(Pixel(), IsColor(kBlue));
    EXPECT_THAT(saved.ReadPixels().At(100, 50), IsColor(kRed));
}

TEST_F(Passes, AnImageEffectReplacesThePictureWhileItIsEnabledAndWrites) {
    const auto effect = AddCamera("backgroundColor: '#00FF00'")->Node()->AddComponent<Inverter>();
    EXPECT_THAT(Pixel(), IsColor(kMagenta));
    effect->pass = -1;
    EXPECT_THAT(Pixel(), IsColor(kGreen));
    effect->pass = 1;
    effect->SetEnabled(false);
    EXPECT_THAT(Pixel(), IsColor(kGreen));
}

TEST_F(Passes, VolumesBlendOverriddenParametersByWeightAndPriority) {
    const auto late = AddVolume("type: Bloom, intensity: 4", "weight: 0.5, priority: 1");
    const auto early = AddVolume("type: Bloom, intensity: 2, threshold: 3", "weight: 7");
    // Priority, not creation, decides the order: the weight of 7 counts as 1 and gives 2, then
    // half the way from 2 to 4 gives 3. The threshold stays at 3, as the later volume does not set
    // it.
    EXPECT_EQ(Volume::Blended<Bloom>().intensity.value, 3.0f);
    EXPECT_EQ(Volume::Blended<Bloom>().threshold.value, 3.0f);

    const auto shared = early->SharedProfile();
    // Profile gives the volume a copy of its own, so the shared profile keeps its bloom active.
    // With this one off, the blend starts from 0 and goes half the way to 4.
    early->Profile()->Find<Bloom>()->active = false;
    EXPECT_EQ(Volume::Blended<Bloom>().intensity.value, 2.0f);
    EXPECT_TRUE(shared->Find<Bloom>()->active);

    late->FindAnimatedValue("Bloom.scatter")->set(Vector4(0.3f));
    // Setting the animated value also makes it count as overridden. Half the way to 0.3 ends at
    // 0.5, so the default is 0.7.
    EXPECT_FLOAT_EQ(Volume::Blended<Bloom>().scatter.value, 0.5f);
    late->Node()->SetActive(false);
    EXPECT_EQ(Volume::Blended<Bloom>().intensity.value, 0.0f);
}

TEST_F(Passes, ColorAdjustmentsChangeThePictureOfPostProcessingCamerasOnly) {
    const auto camera = AddCamera("backgroundColor: '#602020', postProcessing: true");
    // The background is (96, 32, 32). An exposure of 2.2 multiplies linear light by 2 to the power
    // 2.2, which doubles the stored values at a gamma of 2.2. A hue shift of 120 degrees moves red
    // to green.
    const std::pair<const char*, Color32> cases[] = {{"postExposure: 2.2", {192, 64, 64}},
                                                     {"contrast: -100", {128, 128, 128}},
                                                     {"saturation: -100", {51, 51, 51}},
                                                     {"hueShift: 120", {32, 96, 32}},
                                                     {"hueShift: 120, active: false", {96, 32, 32}}};
    for (const auto& [fields, color] : cases) {
        const auto volume = AddVolume(fmt::format("type: ColorAdjustments, {}", fields));
        camera->SetPostProcessing(false);
        EXPECT_THAT(Pixel(), IsColor({96, 32, 32}));
        camera->SetPostProcessing(true);
        EXPECT_THAT(Pixel(), IsColor(color)) << fields;
        // The volume has to go before the next row, or its adjustments would blend into that one.
        volume->Node()->DestroyNow();
    }
}

TEST_F(Passes, BloomSpreadsFromWhatIsBrighterThanWhiteButNotFromWhite) {
    Screen::SetSize({800, 400});
    AddFlatCamera("postProcessing: true");
    AddShape("Quad", "Unlit", "", "position: [-7, 0, 0]");
    AddShape("Quad", "Unlit", "properties: {_BaseColor: [3, 0, 0]}", "position: [7, 0, 0]");
    // At this screen size a unit is 40 pixels, so the red quad begins at x = 600 and the white one
    // ends at 200. Both samples lie 10 pixels outside an edge, where just bloom can bring light.
    EXPECT_THAT(Pixel(590, 200), IsColor(kBlack));

    AddVolume("type: Bloom, threshold: 1.4, intensity: 1");
    EXPECT_GT(Pixel(590, 200).r, 50);
    EXPECT_THAT(Pixel(210, 200), IsColor(kBlack));
}

TEST_F(Passes, DepthOfFieldBlursFarEdgesAndKeepsNearOnes) {
    AddFlatCamera("postProcessing: true");
    AddShape("Quad", "Unlit", "", "position: [-5, 0, 0]");
    AddShape("Quad", "Unlit", "", "position: [5, 0, 30]");
    EXPECT_THAT(Pixel(128), IsColor(kBlack));

    AddVolume("type: DepthOfField, gaussianStart: 15, gaussianEnd: 20");
    // The camera is at z = -10, so the right quad is 40 away, beyond the end at 20, and the left
    // one 10 away, before the start at 15. The far edge at 130 spreads to 128, while the near edge
    // at 70 stays sharp.
    EXPECT_GT(Pixel(128).r, 40);
    EXPECT_THAT(Pixel(71), IsColor(kBlack));
    EXPECT_THAT(Pixel(69), IsColor(kWhite));
}

TEST_F(Passes, AmbientOcclusionDarkensACreaseButNotAFlatWall) {
    Screen::SetSize({800, 400});
    AddDocument("Renderer.asset",
                "{type: RendererSettings, features: [{type: AmbientOcclusion, radius: 0.6}]}");
    RenderPipeline::Get().LoadSettings("Renderer.asset");
    AddCamera("postProcessing: true");
    AddShape("Quad", "Unlit", "", "rotation: [0, 45, 0], scale: 4");
    AddShape("Quad", "Unlit", "", "rotation: [0, -45, 0], scale: 4");

    // The two quads cross at the middle of the screen, where the crease is. Pixel 500 lies on one
    // flat side.
    EXPECT_LT(Pixel(400, 200).r, 200);
    EXPECT_THAT(Pixel(500, 200), IsColor(kWhite));
    RenderPipeline::Get().Features().at(0)->SetActive(false);
    EXPECT_THAT(Pixel(400, 200), IsColor(kWhite));
}

TEST_F(Passes, AntialiasingSoftensSlantedEdges) {
    const auto camera = AddFlatCamera();
    AddShape("Quad", "Unlit", "", "rotation: [0, 0, 20]");
    const auto greys = [] {
        const Bitmap picture = Screen::Capture();
        // White on black has no greys of its own, so these are blended edge pixels.
        return std::ranges::count_if(picture.Pixels(), [](Color32 c) { return c.r > 20 && c.r < 235; });
    };
    EXPECT_EQ(greys(), 0);
    camera->SetAntialiasing(true);
    EXPECT_GT(greys(), 100);
}

}  // namespace
