/*
 * Steps components through the frame and ends the life of destroyed objects. A new component waits
 * in m_Unstarted until a Start stage finds it running, then moves to m_Started, which the update
 * stages and focus changes walk. Destruction has two parts: doomed objects are destroyed in their
 * own stage, while buried memory stays until FreeBuried.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

World& World::Get() {
    return Engine::Service<World>();
}

World::World() {
    Engine& engine = Engine::Get();
    engine.AddStep(FrameStage::Start, [this] { Start(); });
    engine.AddStep(FrameStage::Update, [this] { Step(&Component::OnUpdate); });
    engine.AddStep(FrameStage::LateUpdate, [this] { Step(&Component::OnLateUpdate); });
    engine.AddStep(FrameStage::Destruction, [this] { DestroyDoomed(); });
}

void World::FreeBuried() {
    // A destructor may destroy more.
    while (!m_Graveyard.empty()) {
        // Both lists hold plain pointers, so they must drop destroyed components while their
        // memory can still be read. Start leaves null entries in m_Unstarted while it runs, so
        // this must not be called from there.
        const auto isDestroyed = [](const Component* component) { return component->IsDestroyed(); };
        std::erase_if(m_Unstarted, isDestroyed);
        std::erase_if(m_Started, isDestroyed);
        // Emptying a moved-out vector lets destructors bury more in the fresh one, which the next
        // round frees.
        std::exchange(m_Graveyard, {}).clear();
    }
}

void World::NotifyFocus(bool focused) {
    for (Component* component : m_Started) {
        if (component->m_Running) Guarded("OnFocus", [&] { component->OnFocus(focused); });
    }
}

void World::Start() {
    // One that starts may wake or enable others, also earlier ones; they start in this frame too.
    for (bool startedAny = true; startedAny;) {
        startedAny = false;
        // Indexed, because OnStart may append to the list and move its storage.
        for (size_t i = 0; i < m_Unstarted.size(); ++i) {
            // One that is not running keeps its place and is tried again in later frames.
            if (!m_Unstarted[i]->m_Running) continue;
            Component* component = std::exchange(m_Unstarted[i], nullptr);
            // Equal orders keep their starting sequence: a new 0 goes into 0, 0, 5 at index 2.
            const auto place =
                std::ranges::upper_bound(m_Started, component->UpdateOrder(), {}, &Component::UpdateOrder);
            m_Started.insert(place, component);
            component->Invoke(&Component::OnStart);
            startedAny = true;
        }
        std::erase(m_Unstarted, nullptr);
    }
}

void World::Step(void (Component::*hook)()) {
    for (Component* component : m_Started) {
        if (component->m_Running) component->Invoke(hook);
    }
}

void World::DestroyDoomed() {
    // The size is read anew each time, so objects doomed during a destruction go in the same pass.
    for (size_t i = 0; i < m_Doomed.size(); ++i) {
        Object* object = m_Doomed[i];
        if (auto* node = dynamic_cast<SceneNode*>(object)) node->DestroyNow();
        if (auto* component = dynamic_cast<Component*>(object)) component->DestroyNow();
    }
    m_Doomed.clear();
}

}  // namespace engine
