#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"

namespace engine {

class Light;
struct Program;

/// The lights and surroundings of one renderer, as Surface.shader takes them.
class Lighting {
public:
    static constexpr const char* kPointLightsDefine = "POINT_LIGHTS ";

    /// Also makes its light map and the reflection the global textures.
    Lighting(const Renderer& renderer, const Bounds& bounds);

    std::string Defines() const;
    void SetUniforms(const Program& program) const;

private:
    static constexpr size_t kLightsOfAType = 4;

    const Renderer& m_Renderer;
    const Environment& m_Environment;
    std::vector<const Light*> m_Suns;    ///< Strongest first.
    std::vector<const Light*> m_Points;  ///< Likewise.
};

}  // namespace engine
