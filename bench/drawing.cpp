// Whole frames at 1280 x 720, or at 1920 x 1080 where the name ends in /1080. Each is also given in `layers`:
// its cost over that of one blended full-screen layer. `cpu_layers` says the same in processor time, which a
// busy machine disturbs less. With $CARDBINDER_SHOTS set to a folder, the scenes are saved there.
#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/render/Painter.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderPipeline.h"
#include "pack/sources/ContentSources.h"
#include "pack/sources/ProjectFolders.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

// The HUD has a camera of its own, an overlay limited to the UI layer and stacked on the scene's
// camera, so a frame covers the 3D pass, its post effects and the interface on top.
constexpr std::string_view kBattle = R"(
name: Battle
children:
  - {name: Stage, instance: 3D/Stage/OrreryStage}
  - name: Knight
    instance: 3D/Character/H01/rigel/rigel.glb
    position: [0, 0, -1.5]
    SimpleAnimation: {clips: ["3D/Motion/knight_SwordL.glb#Stance"]}
  - name: Golem
    instance: 3D/Character/S00/golem/golem.glb
    position: [0, 0, 1.5]
    rotation: [0, 180, 0]
    SimpleAnimation: {clips: ["3D/Character/S00/golem/golem.glb#Idle"]}
  - name: Sparks
    position: [0, 1.4, 0.4]
    Light: {type: Point, color: "#FF9A4C", intensity: 1.5, range: 3}
    ParticleSystem:
      {sprite: UI/fx_glow.png, loop: true, prewarm: true, rate: 300, lifetime: 0.6, speed: [3, 7], size: [0.05, 0.18],
       drag: 3, glow: 2, colorOverLife: {0: "#FFE9B0", 1: "#FF5A3C00"}}
  - name: Camera
    position: [5.4, 1.7, -1.2]
    rotation: [1, -77, 0]
    Camera: {fieldOfView: 42, postProcessing: true, stack: [../HudCamera]}
  - {name: HudCamera, Camera: {type: Overlay, cullingMask: [UI]}}
  - name: Hud
    Canvas: {renderMode: Camera, worldCamera: ../HudCamera}
    CanvasScaler: {}
    children:
      - {name: Enemy, instance: Common/Heading, rect: {anchor: top, position: [0, -16]}}
      - {name: Attack, instance: Common/PrimaryButton, rect: {anchor: bottom-right, position: [-24, 24]}}
      - {name: Status, instance: Common/Panel, rect: {anchor: bottom-left, position: [24, 24], size: [320, 120]}}
)";

// Builds the scene as YAML text. Braces that belong to the YAML are doubled, since fmt would take
// single ones for placeholders.
std::string BusyScreen() {
    std::string yaml =
        "name: Canvas\nCanvas: {}\nCanvasScaler: {}\nchildren:\n"
        "  - {name: Sky, rect: {anchor: stretch}, Image: {sprite: UI/bg_night.png}}\n";
    const char* const sprites[] = {"UI/ui_panel.png", "UI/digit_7.png", "UI/fx_glow.png"};
    for (int i = 0; i < 300; ++i) {
        // Twenty columns by fifteen rows, centred on the screen: x runs from -589 to 19 * 62 - 589
        // = 589, y from -322 to 14 * 46 - 322 = 322. The three sprites alternate, so neighbours in
        // a row differ in texture.
        yaml += fmt::format(
            "  - {{name: I, rect: {{position: [{}, {}], size: [60, 60]}}, Image: {{sprite: {}}}}}\n",
            i % 20 * 62 - 589, i / 20 * 46 - 322, sprites[i % 3]);
    }
    for (int i = 0; i < 40; ++i) {
        // Four columns by ten rows, centred likewise: x from -465 to 465, y from -306 to 306. The
        // number makes every label's text different.
        yaml += fmt::format(
            "  - {{name: L, instance: Common/Label, rect: {{position: [{}, {}]}}, "
            "RichTextLabel: {{text: Orrery Knights {}}}}}\n",
            i % 4 * 310 - 465, i / 4 * 68 - 306, i);
    }
    return yaml;
}

// The engine with its component types, the project's content and a screen of the wanted size, all
// in place before a scene is spawned.
class Stage final : public test::EngineTest {
public:
    explicit Stage(int height) {
        RegisterEngineTypes();
        AssetLibrary::Get().AddResources(std::make_shared<tools::ContentSources>(tools::ContentRoots()));
        // Multiplied before dividing, as 16 / 9 alone would be 1 in integers: 720 gives 1280 and
        // 1080 gives 1920.
        Screen::SetSize({height * 16 / 9, height});
        Screen::SetDrawing(true);
    }

    using EngineTest::Spawn;
    void Frame() {
        Engine::Get().Step();
        Screen::Finish();
    }

private:
    void TestBody() override {}
};

/// Real and processor seconds.
glm::dvec2 Now() {
    // The steady clock cannot be set back during a run. std::clock counts the processor time of
    // the whole process, so work on other threads is included.
    const std::chrono::duration<double> real = std::chrono::steady_clock::now().time_since_epoch();
    return {real.count(), static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
}

/// Several layers are drawn at once, so that the cost of starting and finishing a frame is left out.
class Yardstick {
public:
    // The textures take the screen's size as the object is built, so the Stage must have set it by
    // then. The closing Measure is a trial run whose result is dropped, which keeps first-use
    // costs out of the figures.
    Yardstick() {
        for (int i = 0; i < kLayers; ++i)
            m_Batch.AddRect(&m_Layer, Rect::FromCorners({0, 0}, Screen::Size()));
        Measure();
    }

    glm::dvec2 Measure() {
        const glm::dvec2 start = Now();
        m_Batch.Draw(m_Target);
        Screen::Finish();
        // The time per layer: if the eight together take 4 ms, one counts as 0.5 ms.
        return (Now() - start) / static_cast<double>(kLayers);
    }

private:
    static constexpr int kLayers = 8;

    // An alpha of 128 makes the layer translucent, so that it has to be blended.
    Texture m_Layer{Bitmap(Screen::Width(), Screen::Height(), {40, 80, 160, 128})};
    RenderTexture m_Target{Screen::Width(), Screen::Height()};
    Batch m_Batch{Screen::Size()};
};

// Ten frames run first, so that loading and first-use work is over before the timing. Frame and
// yardstick then alternate, and a change in the machine's load reaches both sides of the ratio.
void Measure(benchmark::State& state, Stage& stage, const std::string& name) {
    for (int i = 0; i < 10; ++i) stage.Frame();
    test::Shot(fmt::format("{}-{}", name, Screen::Height()));

    Yardstick yardstick;
    glm::dvec2 frames(0.0), layers(0.0);
    for (auto _ : state) {
        const glm::dvec2 start = Now();
        stage.Frame();
        const glm::dvec2 frame = Now() - start;
        // Only the frame's real time is reported as the iteration's; the yardstick measured in the
        // same pass stays out of it.
        state.SetIterationTime(frame.x);
        frames += frame;
        layers += yardstick.Measure();
    }
    state.counters["layer_ms"] = layers.x * 1000.0 / static_cast<double>(state.iterations());
    // A ratio of sums rather than a mean of ratios, so one odd frame weighs little: 0.6 s of
    // frames over 0.03 s of layers gives 20.
    state.counters["layers"] = frames.x / layers.x;
    state.counters["cpu_layers"] = frames.y / layers.y;
}

void Screen300Images40Labels(benchmark::State& state) {
    Stage stage(state.range(0));
    stage.Spawn(BusyScreen());
    Measure(state, stage, "screen");
}

void Battle(benchmark::State& state) {
    Stage stage(state.range(0));
    stage.Spawn(kBattle);
    Measure(state, stage, "battle");
}

void BattleWithEveryEffect(benchmark::State& state) {
    Stage stage(state.range(0));
    stage.Spawn(kBattle);
    stage.Spawn(R"({name: Volume, Volume: {profile: {effects: [
        {type: DepthOfField, gaussianStart: 8, gaussianEnd: 16}, {type: ColorAdjustments, contrast: 10}]}}})");
    // Ambient occlusion is a feature of the pipeline, not a volume effect, so it is added apart
    // from the profile above.
    RenderPipeline::Get().AddFeature(std::make_shared<AmbientOcclusion>());
    Measure(state, stage, "effects");
}

// Manual time makes the benchmark take its figures from SetIterationTime. The fixed count gives
// both heights the same 60 frames.
void Frames(benchmark::internal::Benchmark* run) {
    run->Arg(720)->Arg(1080)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Screen300Images40Labels)->Apply(Frames);
BENCHMARK(Battle)->Apply(Frames);
BENCHMARK(BattleWithEveryEffect)->Apply(Frames);

}  // namespace

BENCHMARK_MAIN();
