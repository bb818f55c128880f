/*
 * Keeps surroundings for each scene in one shared list and makes an entry with default values when
 * a scene is first asked about. A SceneEnvironment overwrites its scene's entry as it wakes, so
 * changes made through Of before that are lost. Probes are listed only while enabled, and Lighting
 * picks its reflection from them.
 */
#include "engine/render/Environment.h"

#include <list>

#include "engine/render/Active.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// A list, because Of hands out references that must stay valid while entries of other scenes come
// and go.
struct SceneEnvironments {
    std::list<std::pair<Ref<const Scene>, Environment>> entries;
};

}  // namespace

void LightMap::Reflect(Type<LightMap>& type) {
    type.Field("color", &LightMap::color);
    type.Field("direction", &LightMap::direction);
}

void Environment::Reflect(Type<Environment>& type) {
    type.Field("ambientColor", &Environment::ambientColor);
    type.Field("sky", &Environment::sky);
    type.Field("reflection", &Environment::reflection);
    type.Field("fog", &Environment::fog);
    type.Field("fogMode", &Environment::fogMode);
    type.Field("fogColor", &Environment::fogColor);
    type.Field("fogStart", &Environment::fogStart);
    type.Field("fogEnd", &Environment::fogEnd);
    type.Field("fogDensity", &Environment::fogDensity);
    type.Field("lightMapMode", &Environment::lightMapMode);
    type.Field("lightMaps", &Environment::lightMaps);
}

Environment& Environment::Current() {
    return Of(*SceneManager::Get().ActiveScene());
}

Environment& Environment::Of(const Scene& scene) {
    auto& entries = Engine::Service<SceneEnvironments>().entries;
    // Entries whose scene is gone are dropped on each call, before the search.
    entries.remove_if([](const auto& entry) { return !entry.first; });
    for (auto& [owner, environment] : entries) {
        if (owner.Get() == &scene) return environment;
    }
    return entries.emplace_back(&scene, Environment()).second;
}

void SceneEnvironment::Reflect(Type<SceneEnvironment>& type) {
    type.Base<Environment>();
}

void SceneEnvironment::OnWake() {
    Environment& environment = Of(*Node()->GetScene());
    // Copies just the Environment part of the component. Textures stay shared with it, while the
    // sky is cloned below.
    environment = *this;
    if (sky) environment.sky = sky->Clone();
}

void ReflectionProbe::Reflect(Type<ReflectionProbe>& type) {
    type.Field("texture", &ReflectionProbe::m_Texture);
}

void ReflectionProbe::OnEnable() {
    Active<ReflectionProbe>::Join(this);
}

void ReflectionProbe::OnDisable() {
    Active<ReflectionProbe>::Leave(this);
}

}  // namespace engine
