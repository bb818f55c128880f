/*
 * Computes a speed for each component layer from four factors and tells the registered receivers
 * when it changes. The setters only mark a factor as dirty. OnLateUpdate then reads the debug
 * keys, sends the new speed to each layer that a dirty factor touches, and clears the marks.
 * GetComponentSpeed does not wait for that: it multiplies the present factors at each call.
 */
#include "core/time/WorldSpeed.h"

#include "engine/device/Input.h"

using namespace engine;

namespace {

using enum WorldSpeed::SECTION_LAYER;

/// The section of each component layer.
constexpr std::array SECTION_LIST = {GAME_FLOW, GAME_3D, GAME_3D, GAME_3D, GAME_3D, GAME_2D};

constexpr float kSlowestDebugSpeed = 0.125f;
constexpr float kFastestDebugSpeed = 8.0f;

constexpr size_t Index(auto layer) {
    return static_cast<size_t>(layer);
}

}  // namespace

void WorldSpeed::OnBeforeSceneLoadRuntimeMethod() {
    InitializeOnBeforeSceneLoad("System/Templates/WorldSpeed");
}

void WorldSpeed::SetSectionWorldSpeed(SECTION_LAYER layer, float value) {
    m_Sections.at(Index(layer)).Set(value);
}

void WorldSpeed::SetComponentWorldSpeed(COMPONENT_LAYER layer, float value) {
    m_Components.at(Index(layer)).Set(value);
}

const WorldSpeed::Factor& WorldSpeed::SectionOf(COMPONENT_LAYER layer) const {
    // Several layers share a section: MODEL and STAGE both lead to GAME_3D. The checked access
    // throws for NUM.
    return m_Sections[Index(SECTION_LIST.at(Index(layer)))];
}

float WorldSpeed::CalcSpeed(COMPONENT_LAYER layer) const {
    // With a debug factor of 0.5, a section factor of 2 and the others at 1 the result is 1. A
    // single 0 stops the layer.
    return m_Debug.speed * m_Global.speed * SectionOf(layer).speed * m_Components.at(Index(layer)).speed;
}

bool WorldSpeed::IsDirty(COMPONENT_LAYER layer) const {
    return m_Debug.isDirty || m_Global.isDirty || SectionOf(layer).isDirty ||
           m_Components.at(Index(layer)).isDirty;
}

void WorldSpeed::ResetDirty() {
    m_Debug.isDirty = false;
    m_Global.isDirty = false;
    for (Factor& factor : m_Sections) factor.isDirty = false;
    for (Factor& factor : m_Components) factor.isDirty = false;
}

void WorldSpeed::Register(COMPONENT_LAYER layer, IWorldSpeedComponent* comp) {
    m_RegisterList.at(Index(layer)).Add(comp);
    comp->SetWorldSpeed(CalcSpeed(layer));
}

void WorldSpeed::Unregister(COMPONENT_LAYER layer, IWorldSpeedComponent* comp) {
    m_RegisterList.at(Index(layer)).Remove(comp);
}

void WorldSpeed::OnLateUpdate() {
    // The keys come first, so their change goes out in the same frame.
    ReadDebugKeys();
    for (size_t index = 0; index < kLayerCount; ++index) {
        const auto layer = static_cast<COMPONENT_LAYER>(index);
        if (!IsDirty(layer)) continue;
        const float speed = CalcSpeed(layer);
        m_RegisterList[index].ForEach([speed](IWorldSpeedComponent& comp) { comp.SetWorldSpeed(speed); });
    }
    // The marks are cleared after the loop because layers share factors. Clearing GAME_3D after
    // MODEL would leave STAGE without the new speed.
    ResetDirty();
}

void WorldSpeed::ReadDebugKeys() {
    if (Input::WentDown(Key::Slash)) {
        m_PauseFlag = !m_PauseFlag;
        // Resuming gives 1, not the factor from before the pause.
        SetDebugWorldSpeed(m_PauseFlag ? 0.0f : 1.0f);
    } else if (Input::WentDown(Key::Comma)) {
        // From 1, three presses lead to 0.125 and a fourth does nothing. During a pause the factor
        // stays 0 with either key.
        if (m_Debug.speed > kSlowestDebugSpeed) SetDebugWorldSpeed(m_Debug.speed * 0.5f);
    } else if (Input::WentDown(Key::Period)) {
        if (m_Debug.speed < kFastestDebugSpeed) SetDebugWorldSpeed(m_Debug.speed * 2.0f);
    }
}
