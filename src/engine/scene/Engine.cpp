#include "engine/scene/Engine.h"

#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kMappedBufferBytes = 256 * 1024;  ///< Allocations from this size on are mapped on their own.
/// Free memory that the heap may keep at its end. Giving back less makes frames slower, with the renderer's
/// threads waiting on the system as the heap shrinks and grows again.
constexpr int kKeptFreeBytes = 1024 * 1024;

void RegisterSceneTypes() {
    RegisterTypes<SceneNode, RectTransform>();
    RegisterDocumentKind(".template", TypeOf<Template>());
    RegisterDocumentKind(".engine", TypeOf<SceneAsset>());
    RegisterDocumentKind(".asset", TypeOf<Asset>());
    for (const char* extension : {".txt", ".json", ".csv", ".bytes"}) RegisterTextKind(extension);
}

}  // namespace

Engine::Engine() {
    if (s_Current) throw std::logic_error("there is an engine already");
    s_Current = this;
    // Pictures, meshes and sounds pass through buffers of megabytes. By default the allocator keeps such a
    // buffer in the heap once one has been freed, and the heap grows from battle to battle; mapped, each goes
    // back to the system as it is freed. What smaller allocations leave free goes back at scene changes and
    // when the last load waiting has been delivered.
    mallopt(M_MMAP_THRESHOLD, kMappedBufferBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    // Assets are decoded on the workers and freed on the main thread, and the next scene's are decoded by
    // whichever worker comes first. With a heap for each thread, as by default, each worker's keeps free as
    // much as the worker ever held, and memory creeps up over the first battles; in one heap, one thread's
    // free memory serves the others. It holds for the threads that allocate for the first time after this.
    mallopt(M_ARENA_MAX, 1);
    FrameClock::Reset();
    RegisterSceneTypes();

    // In this order, assets are delivered before scenes look at them, and these outlive all other services.
    AssetLibrary::Get();
    RoutineRunner::Get();
    World::Get();
    SceneManager::Get();
}

Engine::~Engine() {
    m_Ending = true;
    SceneManager::Get().DestroyAllNodes();
    while (!m_ServiceDeleters.empty()) {
        if (World* world = FindService<World>()) world->FreeBuried();
        const auto deleter = m_ServiceDeleters.back();
        m_ServiceDeleters.pop_back();
        deleter();
    }
    s_Current = nullptr;
}

Engine& Engine::Get() {
    if (!s_Current) throw std::logic_error("there is no engine");
    return *s_Current;
}

void Engine::AddStep(FrameStage stage, std::function<void()> step) {
    m_Steps[static_cast<size_t>(stage)].push_back(std::move(step));
}

void Engine::Step() {
    using Clock = std::chrono::steady_clock;
    FrameClock::Advance();

    std::array<double, kStageCount> seconds;
    Clock::time_point before = Clock::now();
    m_LoopSeconds = m_StepStart ? std::chrono::duration<double>(before - *m_StepStart).count() : 0.0;
    m_StepStart = before;
    m_WaitNanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::exchange(m_Waited, {})).count();
    for (size_t stage = 0; stage < kStageCount; ++stage) {
        for (size_t i = 0; i < m_Steps[stage].size(); ++i) Guarded("the frame loop", m_Steps[stage][i]);
        const Clock::time_point after = Clock::now();
        seconds[stage] = std::chrono::duration<double>(after - std::exchange(before, after)).count();
    }
    m_StageSeconds = seconds;
    World::Get().FreeBuried();
    if (std::exchange(m_ReturnFreedMemory, false)) malloc_trim(0);
}

void Engine::WaitUntil(std::chrono::steady_clock::time_point due) {
    const auto before = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(due);
    m_Waited += std::chrono::steady_clock::now() - before;
}

void Engine::NotifyFocus(bool focused) {
    World::Get().NotifyFocus(focused);
}

void Engine::Quit(int exitCode) {
    if (!m_QuitHandler || m_QuitHandler()) Terminate(exitCode);
}

}  // namespace engine
