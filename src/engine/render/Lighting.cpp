/*
 * Chooses the lights that count for one renderer and passes them to its shader. The constructor
 * filters and ranks the active lights, and sets the light map and reflection as global textures,
 * so the next Lighting made replaces those. Defines and SetUniforms both read that one choice,
 * which keeps the program variant and its values in step. Lights are held as plain pointers and
 * must outlive the Lighting.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Active.h"
#include "engine/render/Device.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

Vector4 Radiance(const Light& light) {
    return light.GetColor().ToVector() * light.Intensity();
}

/// How much of the light reaches the nearest point of the box.
float Strength(const Light& light, const Bounds& bounds) {
    const Vector4 color = Radiance(light);
    const float strength = color.r + color.g + color.b;
    if (light.GetLightType() == LightType::Directional) return strength;
    const Vector3 position = light.Node()->Position();
    // Clamping the light's position to the box gives the nearest point, so a light inside has
    // distance 0 and full strength. At distance 4 with range 10, 0.6 is left.
    const float distance = glm::distance(position, glm::clamp(position, bounds.min, bounds.max));
    return distance < light.Range() ? strength * (1.0f - distance / light.Range()) : 0.0f;
}

// The first listed probe with a texture wins, however far away it is.
const Texture* Reflection(const Environment& environment) {
    for (const ReflectionProbe* probe : Active<ReflectionProbe>::All()) {
        if (probe->GetTexture()) return probe->GetTexture().get();
    }
    return environment.reflection.get();
}

/// What is left of a colour is clamp(x - y * distance) * exp(-z * distance - (w * distance)^2).
Vector4 FogTerms(const Environment& environment) {
    if (!environment.fog) return {1.0f, 0.0f, 0.0f, 0.0f};
    // The lower limit keeps the divisions below finite when the fog ends where it starts, or
    // before.
    const float span = std::max(environment.fogEnd - environment.fogStart, 1e-3f);
    switch (environment.fogMode) {
        case FogMode::Exponential: return {1.0f, 0.0f, environment.fogDensity, 0.0f};
        case FogMode::ExponentialSquared: return {1.0f, 0.0f, 0.0f, environment.fogDensity};
        // Fog from 100 to 300 gives x = 1.5 and y = 0.005, so 1 is left at distance 100 and 0 at
        // 300.
        default: return {environment.fogEnd / span, 1.0f / span, 0.0f, 0.0f};
    }
}

}  // namespace

Lighting::Lighting(const Renderer& renderer, const Bounds& bounds)
    : m_Renderer(renderer), m_Environment(Environment::Current()) {
    for (const Light* light : Active<Light>::All()) {
        if (!LayerMask{light->CullingMask()}.Contains(renderer.Node()->Layer())) continue;
        if ((light->RenderingLayerMask() & renderer.RenderingLayerMask()) == 0) continue;
        // Drops black lights and point lights out of range, so they take up none of the limited
        // places.
        if (Strength(*light, bounds) <= 0.0f) continue;
        (light->GetLightType() == LightType::Point ? m_Points : m_Suns).push_back(light);
    }
    for (std::vector<const Light*>* lights : {&m_Suns, &m_Points}) {
        // Negated to put the strongest first. Equal lights keep their order in the active list.
        std::ranges::stable_sort(*lights, {}, [&](const Light* light) { return -Strength(*light, bounds); });
        lights->resize(std::min(lights->size(), kLightsOfAType));
    }

    // A negative index turns into a huge one here, fails the size test and means no light map.
    const auto index = static_cast<size_t>(renderer.LightMapIndex());
    const LightMap* map = index < m_Environment.lightMaps.size() ? &m_Environment.lightMaps[index] : nullptr;
    const bool directional = m_Environment.lightMapMode == LightMapMode::CombinedDirectional;
    SetGlobalTexture("_LightMap", map ? map->color.get() : nullptr);
    SetGlobalTexture("_LightDirections", map && directional ? map->direction.get() : nullptr);
    SetGlobalTexture("_Surroundings", Reflection(m_Environment));
}

std::string Lighting::Defines() const {
    return std::string(m_Points.empty() ? "" : kPointLightsDefine) + (m_Environment.fog ? "WITH_FOG " : "");
}

void Lighting::SetUniforms(const Program& program) const {
    std::array<Vector4, kLightsOfAType> sunDirections, sunColors{}, pointPlaces{}, pointColors{};
    // Unused places keep a valid direction, and their zero colour adds no light.
    sunDirections.fill(Vector4(kUp, 0.0f));
    for (size_t i = 0; i < m_Suns.size(); ++i) {
        sunDirections[i] = Vector4(-m_Suns[i]->Node()->Forward(), 0.0f);
        sunColors[i] = Radiance(*m_Suns[i]);
    }
    for (size_t i = 0; i < m_Points.size(); ++i) {
        // The range is above 0 here, as Strength gives 0 for any other and the constructor leaves
        // such lights out.
        pointPlaces[i] = Vector4(m_Points[i]->Node()->Position(), 1.0f / m_Points[i]->Range());
        pointColors[i] = Radiance(*m_Points[i]);
    }
    program.Set("uSunDirections", sunDirections);
    program.Set("uSunColors", sunColors);
    program.Set("uPointPlaces", pointPlaces);
    program.Set("uPointColors", pointColors);
    program.Set("uPointCount", Vector4(static_cast<float>(m_Points.size())));
    program.Set("uAmbient", m_Environment.ambientColor.ToVector());
    program.Set("uFog", FogTerms(m_Environment));
    program.Set("uFogColor", m_Environment.fogColor.ToVector());
    program.Set("uLightMapPlace", m_Renderer.LightMapScaleOffset());
}

}  // namespace engine
