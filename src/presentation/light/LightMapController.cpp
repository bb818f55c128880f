/*
 * Puts a stage's light maps, fog and reflection into the current environment. On enabling, the
 * light map list is built if it is still empty, then Apply writes the settings, and a listener
 * repeats Apply whenever the active scene changes. The renderers' places in the light maps are set
 * separately, in OnStart. Disabling removes the listener but leaves the environment as it was last
 * written.
 */
#include "presentation/light/LightMapController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

void LightMapController::LightmapParameter::Reflect(Type<LightmapParameter>& type) {
    type.Field("lightmapIndex", &LightmapParameter::lightmapIndex);
    type.Field("scaleOffset", &LightmapParameter::scaleOffset);
    type.Field("renderer", &LightmapParameter::renderer);
}

void LightMapController::LightmapParameter::UpdateLightmapUVs() const {
    // An entry whose renderer is unset is skipped, and the other entries still take effect.
    if (!renderer) return;
    renderer->SetLightMapScaleOffset(scaleOffset);
    renderer->SetLightMapIndex(lightmapIndex);
}

void LightMapController::Reflect(Type<LightMapController>& type) {
    type.Field("m_LightMapMode", &LightMapController::m_LightMapMode);
    type.Field("m_ShadowLightMap", &LightMapController::m_ShadowLightMap);
    type.Field("m_NormalLightMap", &LightMapController::m_NormalLightMap);
    type.Field("m_ShadowMask", &LightMapController::m_ShadowMask);
    type.Field("m_ReflectionMap", &LightMapController::m_ReflectionMap);
    type.Field("m_ReflectionProbe", &LightMapController::m_ReflectionProbe);
    type.Field("m_Fog", &LightMapController::m_Fog);
    type.Field("m_FogMode", &LightMapController::m_FogMode);
    type.Field("m_FogColor", &LightMapController::m_FogColor);
    type.Field("m_FogStartDistance", &LightMapController::m_FogStartDistance);
    type.Field("m_FogEndDistance", &LightMapController::m_FogEndDistance);
    type.Field("m_FogDensity", &LightMapController::m_FogDensity);
    type.Field("lightmapParameters", &LightMapController::lightmapParameters);
}

void LightMapController::OnEnable() {
    // BuildLightMapData appends, so without this test each enabling would add the same maps again.
    if (m_LightMapData.empty()) BuildLightMapData();
    Apply();
    m_SceneListener = SceneManager::Get().activeSceneChanged.Add([this](Scene&) { Apply(); });
}

void LightMapController::OnStart() {
    for (const LightmapParameter& parameter : lightmapParameters) parameter.UpdateLightmapUVs();
}

void LightMapController::OnDisable() {
    SceneManager::Get().activeSceneChanged.Remove(m_SceneListener);
}

void LightMapController::BuildLightMapData() {
    const bool directional = m_LightMapMode == LightMapMode::CombinedDirectional;
    for (size_t i = 0; i < m_ShadowLightMap.size(); ++i) {
        // The two lists are paired by index, and the colours decide the length. With three colour
        // maps and two direction maps, the third entry gets null; outside the combined mode every
        // entry does.
        m_LightMapData.push_back({m_ShadowLightMap[i], directional && i < m_NormalLightMap.size()
                                                           ? m_NormalLightMap[i]
                                                           : nullptr});
    }
}

void LightMapController::Apply() {
    Environment& environment = Environment::Current();
    environment.lightMapMode = m_LightMapMode;
    environment.lightMaps = m_LightMapData;
    // The fog values are written even when fog is off, so nothing of an earlier stage's fog
    // remains.
    environment.fog = m_Fog;
    environment.fogMode = m_FogMode;
    environment.fogColor = m_FogColor;
    environment.fogStart = m_FogStartDistance;
    environment.fogEnd = m_FogEndDistance;
    environment.fogDensity = m_FogDensity;
    ApplyReflection();
}

void LightMapController::ApplyReflection() {
    if (!m_ReflectionProbe && Node()->Parent()) {
        // Searching from the parent also reaches probes beside this node. A found probe is kept
        // for later calls; if there is none, the next Apply searches again.
        m_ReflectionProbe = Node()->Parent()->GetComponentInChildren<ReflectionProbe>();
    }
    // Without a map the probe keeps the texture it has.
    if (m_ReflectionProbe && !m_ReflectionMap.empty()) m_ReflectionProbe->SetTexture(m_ReflectionMap.front());
}
