/*
 * Exposes a light's fields to reflection and keeps the light in the active list while it is
 * enabled, which is where Lighting looks for it.
 */
#include "engine/render/Light.h"

#include "engine/render/Active.h"

namespace engine {

void Light::Reflect(Type<Light>& type) {
    type.Field("type", &Light::m_LightType);
    type.Field("color", &Light::m_Color);
    type.Field("intensity", &Light::m_Intensity);
    type.Field("range", &Light::m_Range);
    type.Field("cullingMask", &Light::m_CullingMask);
    type.Field("renderingLayerMask", &Light::m_RenderingLayerMask);
}

void Light::OnEnable() {
    Active<Light>::Join(this);
}

void Light::OnDisable() {
    Active<Light>::Leave(this);
}

}  // namespace engine
