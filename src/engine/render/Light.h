#pragma once

#include "engine/render/LayerMask.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point };

/// A directional light shines along its node's +z. A renderer gets the four strongest of each type, and the
/// strongest directional one draws its toon shadow.
class Light final : public Component {
public:
    static void Reflect(Type<Light>& type);

    LightType GetLightType() const { return m_LightType; }
    void SetLightType(LightType type) { m_LightType = type; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    /// The distance at which a point light has faded to nothing.
    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    /// The layers of the nodes that it shines on.
    uint32_t CullingMask() const { return m_CullingMask.bits; }
    void SetCullingMask(uint32_t mask) { m_CullingMask.bits = mask; }
    uint32_t RenderingLayerMask() const { return m_RenderingLayerMask; }
    void SetRenderingLayerMask(uint32_t mask) { m_RenderingLayerMask = mask; }

private:
    void OnEnable() override;
    void OnDisable() override;

    LightType m_LightType = LightType::Directional;
    Color m_Color = Color::White();
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    LayerMask m_CullingMask;
    uint32_t m_RenderingLayerMask = ~0u;
};

}  // namespace engine
