#pragma once

#include "core/agent/QelBaseAgent.h"
#include "engine/base/Event.h"
#include "engine/render/Environment.h"

namespace engine {
class Renderer;
}

/// Keeps a stage's light maps, reflection and fog in force while it is enabled, whichever scene is active.
class LightMapController : public QelEngineBase::QelBaseAgent {
public:
    /// Where one renderer lies in the light maps.
    struct LightmapParameter {
        static void Reflect(engine::Type<LightmapParameter>& type);

        void UpdateLightmapUVs() const;

        int lightmapIndex = -1;
        engine::Vector4 scaleOffset{0.0f};
        engine::Ref<engine::Renderer> renderer;
    };

    static void Reflect(engine::Type<LightMapController>& type);

private:
    using Textures = std::vector<std::shared_ptr<engine::Texture>>;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void BuildLightMapData();
    void Apply();
    void ApplyReflection();

    engine::LightMapMode m_LightMapMode = engine::LightMapMode::NonDirectional;
    Textures m_ShadowLightMap;  ///< The colours.
    Textures m_NormalLightMap;  ///< The directions, for the combined directional mode.
    Textures m_ShadowMask;      ///< Not applied.
    Textures m_ReflectionMap;   ///< The first is used.
    engine::Ref<engine::ReflectionProbe> m_ReflectionProbe;  ///< If unset, the first below the parent.
    bool m_Fog = false;
    engine::FogMode m_FogMode = engine::FogMode::Linear;
    engine::Color m_FogColor;
    float m_FogStartDistance = 0.0f;
    float m_FogEndDistance = 300.0f;
    float m_FogDensity = 0.01f;
    std::vector<engine::LightMap> m_LightMapData;
    std::vector<LightmapParameter> lightmapParameters;
    engine::ListenerId m_SceneListener = 0;
};
