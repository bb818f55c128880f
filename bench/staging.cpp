// One step of a sequence of 40 tracks, from its start to its last frame and round again.

#include <benchmark/benchmark.h>

#include "staging/StagingTest.h"

using namespace engine;

namespace {

constexpr int kLength = 4;

/// All four work in every frame.
constexpr const char* kCharacterTracks = R"(
    ObjectNormalMotion: {},
    ObjectColor: {m_BaseColor: {m_Color: [1, 0, 0], m_AnimationCurve: linear, m_LinkToClipDuration: true}},
    ObjectColorIntensity: {m_BaseIntensity: {m_IsChange: false},
                           m_RimIntensity: {m_IsChange: true, m_AnimationCurve: linear, m_ChangeTime: 2}},
    ObjectChangeMaterial: {m_Settings: [{m_RimPower: {m_IsChange: true, m_AnimationCurve: linear, m_ChangeTime: 2}}]})";
constexpr const char* kLightTrack =
    "CreatePointLight: {m_Color: {m_EndValue: [1, 0, 0], m_ChangeTime: 4, m_Curve: linear}}";

class StagingBench : public test::StagingTest {
public:
    StagingBench() {
        SetUp();
        UseRealStage();
        AddDocument("Prop.template", "name: Prop");
        AddDocument("Spin.anim", "{loop: true, tracks: {position.x: {0: 0, 1: 1}}}");

        // Five tracks for the stage and the camera, ten for two characters and 25 for props and lights.
        std::string tracks = R"(
            Stage: {ObjectCreateActor: {m_ActorType: Stage}, ObjectStageFade: {}},
            CameraSetting: {m_CameraAnimation: {states: {Move: {tracks: {position: {0: 0, 4: 5}, scale.z: 40}}}}},
            CameraAnimation: {m_AnimName: Move}, CameraShake: [{at: 1, for: 0.5, m_ShakeParamName: Heavy}])";
        for (const ActorType slot : {ActorType::Player_1, ActorType::Player_2}) {
            m_Main->SetActor(slot,
                             LoadTemplate("3D/Character/R05/vega/pfb_cha_vega_000.template")->Instantiate());
            tracks += fmt::format(", {0}: {{ObjectCreateActor: {{m_ActorType: {0}}}, {1}}}", EnumName(slot),
                                  kCharacterTracks);
        }
        for (int i = 0; i < 10; ++i) {
            tracks += fmt::format(R"(, Prop{}: {{ObjectCreate: {{at: {}, for: 2, m_Object: Prop.template}},
                                                ObjectAnimation: {{m_AnimationClip: Spin.anim}}}})",
                                  i, i * 0.15);
        }
        for (int i = 0; i < 5; ++i) tracks += fmt::format(", Light{}: {{{}}}", i, kLightTrack);
        Preload("Busy", kLength, tracks);
    }

    /// The sequencer runs in the frame's update stage, with the few singletons.
    double SecondsOfOneStep() {
        if (m_Main->IsEnd()) {
            m_Main->SetPlayData_File("Busy", false);
            m_Main->Play();
        }
        Step();
        return Engine::Get().StageSeconds(FrameStage::Update);
    }

private:
    void TestBody() override {}
};

/// The mean includes the building and the teardown of the graph, once in 120 steps. The engine applies
/// the poses later in the frame; that is counted apart.
void StepOfFortyTracks(benchmark::State& state) {
    StagingBench bench;
    double slowest = 0.0;
    double posing = 0.0;
    for (auto _ : state) {
        const double seconds = bench.SecondsOfOneStep();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        posing += Engine::Get().StageSeconds(FrameStage::Animation);
    }
    state.counters["slowest_ms"] = slowest * 1000.0;
    state.counters["posing_ms"] = benchmark::Counter(posing * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(StepOfFortyTracks)->UseManualTime()->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
