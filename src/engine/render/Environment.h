#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };
enum class LightMapMode { NonDirectional, CombinedDirectional };

struct LightMap {
    static void Reflect(Type<LightMap>& type);

    std::shared_ptr<Texture> color;      ///< Added to the ambient light.
    std::shared_ptr<Texture> direction;  ///< Towards the light, from 0 to 1. May be null.
};

/// The surroundings of all that is drawn. Each scene has its own, and the active scene's counts.
struct Environment {
    static void Reflect(Type<Environment>& type);

    static Environment& Current();
    static Environment& Of(const Scene& scene);

    Color ambientColor{0.35f, 0.35f, 0.4f, 1.0f};
    /// Without one, a camera that clears to the sky clears to its background colour.
    std::shared_ptr<Material> sky;
    /// A panorama, as ReflectionProbe's; it counts while no probe has one.
    std::shared_ptr<Texture> reflection;

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;

    LightMapMode lightMapMode = LightMapMode::NonDirectional;
    std::vector<LightMap> lightMaps;
};

/// Gives its scene an environment when it wakes, with a copy of the sky that may be changed freely.
class SceneEnvironment final : public Component, public Environment {
public:
    static void Reflect(Type<SceneEnvironment>& type);

private:
    void OnWake() override;
};

/// Supplies what shiny materials mirror: a panorama of the whole sphere, with +z in its middle.
class ReflectionProbe final : public Component {
public:
    static void Reflect(Type<ReflectionProbe>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> panorama) { m_Texture = std::move(panorama); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Texture> m_Texture;
};

}  // namespace engine
