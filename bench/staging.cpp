// One step of a sequence of 40 tracks, from its start to its last frame and round again.

#include <benchmark/benchmark.h>

#include "staging/StagingTest.h"

using namespace engine;

namespace {

constexpr int kLength = 4;

class StagingBench : public test::StagingTest {
public:
    StagingBench() {
        SetUp();
        m_Main->SetActor(ActorType::Player_1,
                         LoadTemplate("3D/Character/R05/vega/pfb_cha_vega_000.template")->Instantiate());
        AddDocument("Prop.template", "name: Prop");

        std::string tracks = R"(
            Stage: {ObjectCreateActor: {m_ActorType: Stage}}, Player01: {ObjectCreateActor: {}},
            CameraSetting: {m_CameraAnimation: {states: {Move: {tracks: {position: {0: 0, 4: 5}, scale.z: 40}}}}},
            CameraAnimation: {m_AnimName: Move}, CameraShake: [{at: 1, for: 0.5, m_ShakeParamName: Heavy}])";
        for (int i = 0; i < 35; ++i) {
            tracks += fmt::format(", Prop{}: {{ObjectCreate: {{at: {}, for: 2, m_Object: Prop.template}}}}",
                                  i, i * 0.05);
        }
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

/// The mean includes the building and the teardown of the graph, once in 120 steps.
void StepOfFortyTracks(benchmark::State& state) {
    StagingBench bench;
    double slowest = 0.0;
    for (auto _ : state) {
        const double seconds = bench.SecondsOfOneStep();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000.0;
}
BENCHMARK(StepOfFortyTracks)->UseManualTime()->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
