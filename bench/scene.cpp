/*
 * Times a frame of 10,000 components that do nothing, along with the heap allocations it makes,
 * and the instantiation of a template of 200 nodes. The allocations are counted by replacing the
 * program's global operator new, so those of the engine and the libraries linked into it count
 * too.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

namespace {

size_t g_Allocations = 0;

class Idler : public engine::Component {
public:
    static void Reflect(engine::Type<Idler>& type) {
        type.Field("m_Peer", &Idler::m_Peer);
        type.Field("m_Speed", &Idler::m_Speed);
    }

private:
    engine::Ref<engine::SceneNode> m_Peer;
    float m_Speed = 1.0f;
};

void FrameOfIdleComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(); ++i) engine::SceneNode::Create("Idler")->AddComponent<Idler>();
    // One untimed frame first, so that the work of newly created components is not counted.
    engine.Step();

    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = g_Allocations;
        engine.Step();
        // The sum over all passes, not a mean: 0 means that not one timed frame allocated.
        allocations += g_Allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOfIdleComponents)->Arg(10'000)->Unit(benchmark::kMillisecond);

void InstantiateTemplate(benchmark::State& state) {
    engine::Engine engine;
    engine::RegisterTypes<Idler>();
    std::string yaml = "name: Root\nchildren:\n";
    // Starts at 1 because the root counts as a node: 200 gives 199 children. Each refers to its
    // parent through m_Peer, so a copy has references to resolve as well.
    for (int i = 1; i < state.range(); ++i) {
        yaml += fmt::format("  - {{name: Node{}, rect: {{size: 10}}, Idler: {{m_Peer: ..}}}}\n", i);
    }
    engine::Template tree;
    engine::LoadContext context;
    tree.ReadData(engine::Data::FromYaml(yaml, "bench"), context);

    for (auto _ : state) {
        const auto copy = tree.Instantiate();
        // The copy is destroyed and a frame stepped off the clock, so copies do not pile up and
        // only Instantiate is timed.
        state.PauseTiming();
        copy->Destroy();
        engine.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

// Memory comes from malloc, so both forms of delete below have to be replaced along with this and
// hand it to free.
[[gnu::noinline]] void* operator new(size_t size) {
    ++g_Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

BENCHMARK_MAIN();
