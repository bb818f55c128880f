/*
 * Finds the stage's directional light, stores its rotation and intensity once, and lets clips
 * change both until ResetLight writes the stored values back. Without a light, the setters and the
 * reset do nothing.
 */
#include "staging/services/TimelineLight.h"

#include "app/GameArchive.h"
#include "battle/state/BattleMgr.h"
#include "engine/base/Log.h"

using engine::Ref;
using engine::SceneNode;

namespace {

Ref<engine::Light> FindStageLight() {
    const Ref<SceneNode> stage = GameArchive::I()->BattleMgr().Stage().StageRootTransform();
    if (!stage) return nullptr;
    for (const Ref<SceneNode>& child : stage->Children()) {
        // Searches below each child of the stage root in turn; the first node of that name
        // decides, even if it has no light.
        if (const Ref<SceneNode> node = child->Search(TimelineLight::OBJNAME_DIRECTIONAL_LIGHT)) {
            return node->GetComponent<engine::Light>();
        }
    }
    return nullptr;
}

}  // namespace

void TimelineLight::SetProdLight() {
    // Once the defaults are stored, later calls stop here, so values changed by a sequence can't
    // replace them.
    if (m_IsSavedDefault) return;
    m_DirectionalLight = FindStageLight();
    if (!m_DirectionalLight) return engine::Log::Error("{}が存在しない", OBJNAME_DIRECTIONAL_LIGHT);

    // Stored as world angles and restored as such, whereas SetRot writes local ones.
    m_DefaultRot = m_DirectionalLight->Node()->Euler();
    m_DefaultIntensity = m_DirectionalLight->Intensity();
    m_IsSavedDefault = true;
}

void TimelineLight::ResetLight() {
    if (!m_DirectionalLight) return;
    m_DirectionalLight->Node()->SetEuler(m_DefaultRot);
    m_DirectionalLight->SetIntensity(m_DefaultIntensity);
}

void TimelineLight::SetIntensity(float intensity) {
    if (m_DirectionalLight) m_DirectionalLight->SetIntensity(intensity);
}

void TimelineLight::SetRot(engine::Vector3 rot) {
    if (m_DirectionalLight) m_DirectionalLight->Node()->SetLocalEuler(rot);
}
