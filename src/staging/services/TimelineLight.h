#pragma once

#include "engine/render/Light.h"

/// Remembers the stage's main light as it was before the first sequence, and puts it back after each chain.
class TimelineLight {
public:
    static constexpr const char* OBJNAME_DIRECTIONAL_LIGHT = "Directional_main";

    void Init() { m_DirectionalLight = nullptr; }
    void End() { m_DirectionalLight = nullptr; }
    void Update(float /*delta*/) {}

    /// Searches until it has found the light once; it changes nothing.
    void SetProdLight();
    void ResetLight();
    void SetIntensity(float intensity);
    /// Local Euler angles.
    void SetRot(engine::Vector3 rot);

private:
    engine::Ref<engine::Light> m_DirectionalLight;
    engine::Vector3 m_DefaultRot{0.0f};  ///< World Euler angles.
    float m_DefaultIntensity = 0.0f;
    bool m_IsSavedDefault = false;
};
