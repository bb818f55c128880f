/*
 * Drives a flow from the engine's hooks: wake, start, then in each frame the current job,
 * FlowUpdate and the timer. If the system is still booting when the scene wakes, the flow puts the
 * loaded scenes to sleep behind a dummy camera, polls until the boot is over, wakes them and runs
 * its own start one frame later.
 */
#include "core/flow/FlowBase.h"

#include "core/system/WorldSystem.h"
#include "core/time/QelTimer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

constexpr float kDummyCameraDepth = -100.0f;

Ref<SceneNode> CreateDummyCamera() {
    Ref<SceneNode> node = SceneNode::Create("DummyCamera");
    const Ref<Camera> camera = node->AddComponent<Camera>();
    camera->SetDepth(kDummyCameraDepth);
    camera->SetClearMode(ClearMode::DepthOnly);
    camera->SetBackgroundColor(Color::Black());
    return node;
}

}  // namespace

void FlowBaseSeal::Reflect(Type<FlowBaseSeal>& type) {
    type.Field("m_FlowCanvasList", &FlowBaseSeal::m_FlowCanvasList);
}

void FlowBaseSeal::TimerUpdate() {
    m_JobTimer += QelEngineBase::QelTimer::GetDeltaTime();
}

bool FlowBaseSeal::IsMainScene() const {
    return Node()->GetScene() == SceneManager::Get().ActiveScene();
}

const std::vector<Ref<GraphicRaycaster>>& FlowBaseSeal::GetGraphicRaycasterList() {
    if (m_cache_GraphicRaycasterList) return *m_cache_GraphicRaycasterList;

    std::vector<Ref<GraphicRaycaster>>& raycasters = m_cache_GraphicRaycasterList.emplace();
    for (const Ref<Canvas>& canvas : m_FlowCanvasList) {
        // A canvas without a raycaster still adds a null entry, so the indices match those of
        // m_FlowCanvasList.
        const Ref<GraphicRaycaster> raycaster = canvas ? canvas->GetComponent<GraphicRaycaster>() : nullptr;
        if (!raycaster) Log::Error("GraphicRaycasterが付いていないキャンバス？ {}個目", raycasters.size());
        raycasters.push_back(raycaster);
    }
    return raycasters;
}

void FlowBaseSeal::OnWake() {
    CLASS_NAME = TypeName();
    if (!WorldSystem::I()->OnLoading()) return FlowAwake();
    m_PresetMode = true;
    m_FirstUpdate = true;
    PutWorldToSleep();
}

// Assets are freed with their last reference, so a starting flow has none to release.
void FlowBaseSeal::OnStart() {
    if (!m_PresetMode) FlowStart();
}

void FlowBaseSeal::OnUpdate() {
    if (m_PresetMode) {
        if (!WorldSystem::I()->OnLoading()) WakeWorld();
        return;
    }
    if (std::exchange(m_FirstUpdate, false)) {
        FlowAwake();
        FlowStart();
    }
    do {
        // The reset waits until the new job is about to run. If FlowUpdate changes the job,
        // TimerUpdate still adds that frame's time, say 0.02, and the job nevertheless begins at
        // 0. A change made inside FlowJob sets the flag again, and the loop runs the new job in
        // this frame.
        if (std::exchange(m_IsJobChange, false)) TimerReset();
        RunCurrentJob();
    } while (m_IsJobChange);
    FlowUpdate();
    TimerUpdate();
}

void FlowBaseSeal::PutWorldToSleep() {
    for (const Ref<Scene>& scene : SceneManager::Get().Scenes()) {
        for (const Ref<SceneNode>& root : scene->Roots()) {
            // This node must stay active, or OnUpdate could not end the sleep.
            if (!root || root == Node() || root->GetComponent<EventSystem>()) continue;
            // The state is noted before the switch, so a root that was already off is still off
            // after WakeWorld.
            m_PresetSleepList.emplace_back(root, root->ActiveSelf());
            root->SetActive(false);
        }
    }
    for (const Ref<Component>& component : Node()->GetComponents<Component>()) {
        if (!component || component == this) continue;
        m_PresetDisableList.emplace_back(component, component->Enabled());
        component->SetEnabled(false);
    }
    m_DummyCamera = CreateDummyCamera();
}

void FlowBaseSeal::WakeWorld() {
    for (const auto& [node, wasActive] : std::exchange(m_PresetSleepList, {})) {
        // A node may have been destroyed during the sleep.
        if (node) node->SetActive(wasActive);
    }
    for (const auto& [component, wasEnabled] : std::exchange(m_PresetDisableList, {})) {
        if (component) component->SetEnabled(wasEnabled);
    }
    if (m_DummyCamera) m_DummyCamera->DestroyNow();
    m_PresetMode = false;
}
