// A frame of the battle's stage at 1280 x 720 under each screen effect; compare with Plain. The processor
// time is that of all threads. With $CARDBINDER_SHOTS set to a folder, the pictures are saved there.
#include <benchmark/benchmark.h>

#include "app/GameArchive.h"
#include "engine/render/Volume.h"
#include "pack/sources/ContentSources.h"
#include "pack/sources/ProjectFolders.h"
#include "presentation/post/PostEffectPartialGlow.h"
#include "support/Pictures.h"
#include "support/framework/ApplicationTest.h"

using namespace engine;

namespace {

// The battle that every benchmark here draws. The glow component is present from the start but is
// attached to the camera only by GlowKnight.
constexpr std::string_view kBattle = R"(
name: Battle
children:
  - {name: Stage, instance: 3D/Stage/OrreryStage}
  - instance: 3D/Stage/StageDressing
  - name: Knight
    instance: 3D/Character/H01/rigel/rigel.glb
    SimpleAnimation: {clips: ["3D/Motion/knight_SwordL.glb#Stance"]}
  - name: Golem
    instance: 3D/Character/S00/golem/golem.glb
    position: [0, 0, 3]
    rotation: [0, 180, 0]
    SimpleAnimation: {clips: ["3D/Character/S00/golem/golem.glb#Idle"]}
  - name: Camera
    position: [4.2, 1.5, -2.8]
    rotation: [-3, -42, 0]
    Camera: {fieldOfView: 42, postProcessing: true, cullingMask: [0, 9]}
  - name: Glow
    PostEffectPartialGlow: {m_Material: System/Rendering/PartialGlowMaterial.material}
)";

// Each benchmark builds its own battle, applies at most one effect to it and then calls Measure.
// The constructor boots the application first, then adds the project's content, since the scene
// names assets from it.
class Battle final : public test::ApplicationTest {
public:
    Battle() {
        Boot();
        AssetLibrary::Get().AddResources(std::make_shared<tools::ContentSources>(tools::ContentRoots()));
        m_Root = Spawn(kBattle);
        // Three seconds pass before any effect is applied, so every benchmark starts from the same
        // moment of the scene.
        StepSeconds(3.0f);
    }

    void AddEffect(std::string_view effect) {
        // fmt turns doubled braces into single ones, and the effect goes into the list as it is:
        // {name: Effect, Volume: {profile: {effects: [{type: Shimmer, Power: 6}]}}}.
        Spawn(fmt::format("{{name: Effect, Volume: {{profile: {{effects: [{}]}}}}}}", effect));
    }
    void UseRootVolume(std::string_view name) {
        // The stage's own volume is switched off, so that it does not mix with the one switched on
        // under the archive's node. Both names must exist, as the results of the searches are used
        // unchecked.
        m_Root->Search("GlobalVolume")->SetActive(false);
        GameArchive::I()->Node()->Find(name)->SetActive(true);
    }
    void GlowKnight() {
        // Attaching returns the glow that is then set up: the knight is put on its layer before
        // the effect starts.
        const auto glow = m_Root->GetComponentInChildren<qel::PostEffectPartialGlow>()->AttachToCamera(
            m_Root->GetComponentInChildren<Camera>());
        glow->SetLayer(m_Root->Find("Knight"), true);
        glow->StartPostEffect();
    }

    // Three steps with drawing on come before the picture and the timing, so the first drawn
    // frames are not measured. The picture is saved under `name`, which must therefore differ
    // between benchmarks.
    void Measure(benchmark::State& state, const std::string& name) {
        Screen::SetDrawing(true);
        Step(3);
        test::Shot(name);
        for (auto _ : state) {
            Engine::Get().Step();
            Screen::Finish();
        }
    }

private:
    void TestBody() override {}

    Ref<SceneNode> m_Root;
};

void Plain(benchmark::State& state) {
    // The temporary lives to the end of the full expression, hence through the whole measurement.
    Battle().Measure(state, "Plain");
}

void Effect(benchmark::State& state, const char* name, const char* effect) {
    Battle battle;
    battle.AddEffect(effect);
    battle.Measure(state, name);
}

void RootVolume(benchmark::State& state, const char* name) {
    Battle battle;
    battle.UseRootVolume(name);
    battle.Measure(state, name);
}

void PartialGlow(benchmark::State& state) {
    Battle battle;
    battle.GlowKnight();
    battle.Measure(state, "PartialGlow");
}

void Frames(benchmark::internal::Benchmark* run) {
    // A fixed count makes every effect draw the same 30 frames, and the processor time covers the
    // whole process rather than the main thread.
    run->Iterations(30)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Plain)->Apply(Frames);
BENCHMARK_CAPTURE(Effect, RadialBlur, "RadialBlur", "{type: RadialBlurVolume, strength: 0.6}")->Apply(Frames);
BENCHMARK_CAPTURE(Effect, Shimmer, "Shimmer", "{type: Shimmer, Power: 6}")->Apply(Frames);
BENCHMARK_CAPTURE(Effect, NegaPosi, "NegaPosi", "{type: NegaPosi, Range: 0.9}")->Apply(Frames);
// The label names the benchmark, while the string both finds the volume's node and names the
// picture.
BENCHMARK_CAPTURE(RootVolume, NormalAttack, "NormalAttackVolumeProfile")->Apply(Frames);
BENCHMARK_CAPTURE(RootVolume, SpAttack, "SpAttackVolumeProfile")->Apply(Frames);
BENCHMARK(PartialGlow)->Apply(Frames);

}  // namespace

BENCHMARK_MAIN();
