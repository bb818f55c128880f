#pragma once

#include <map>
#include <memory>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/Shader.h"

namespace engine {

class Random;
class Sprite;

/// Each particle draws its own value from it. Data writes one number or `[min, max]`.
struct FloatRange {
    void ReadData(const Data& data, LoadContext& context);
    float Draw(Random& random) const;

    float min = 0.0f;
    float max = 0.0f;
};

/// Where particles are born, and which way they set out.
enum class ParticleShape {
    Sphere,      ///< Outwards.
    Hemisphere,  ///< The upper half of that.
    Circle,      ///< Outwards in the plane of x and z.
    Wheel,       ///< Outwards in the plane of x and y.
    Cone,        ///< From a disc in the plane of x and z, upwards and fanning out.
    Box          ///< Upwards.
};

enum class ParticleFacing {
    Camera,
    Stretched,  ///< The sprite's x lies along the velocity.
    Upright,    ///< Towards the camera, but turning only about the system's y.
    Flat,       ///< In the system's plane of x and z.
    Wall        ///< In the system's plane of x and y.
};

/// Whether living particles move with their system.
enum class ParticleSpace { Local, World };
/// Whether the scale of the nodes above counts, or only the system's own.
enum class ParticleScaling { Hierarchy, Local };

/// All that describes a particle system. Times are seconds and angles degrees; see docs/animation.md.
struct ParticleSettings {
    static void Reflect(Type<ParticleSettings>& type);

    float duration = 1.0f;
    bool loop = false;
    float delay = 0.0f;
    bool prewarm = false;  ///< Starts as if it had been running for a whole lifetime.
    bool playOnWake = true;
    float simulationSpeed = 1.0f;
    bool unscaledTime = false;
    int maxParticles = 300;
    float rate = 0.0f;            ///< Particles a second.
    std::map<float, int> bursts;  ///< Counts by their time within the duration.

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.0f;
    float thickness = 1.0f;  ///< How much of the radius is used: 0 is the rim alone.
    float angle = 20.0f;     ///< Of a cone.
    Vector3 box{1.0f};

    FloatRange lifetime{1.0f, 1.0f};
    FloatRange speed;
    FloatRange size{1.0f, 1.0f};  ///< The height.
    FloatRange rotation;
    FloatRange spin;
    Gradient color;  ///< Each particle takes the colour of a random place in it.

    Curve sizeOverLife = Curve::Constant(1.0f);
    Gradient colorOverLife;
    Vector3 gravity{0.0f};  ///< An acceleration along the world's axes.
    float drag = 0.0f;      ///< Speed falls by the factor e in 1 / drag seconds.
    float orbit = 0.0f;     ///< Degrees a second about the shape's axis.

    std::shared_ptr<Sprite> sprite;
    BlendMode blend = BlendMode::Additive;
    float glow = 1.0f;      ///< Multiplies the colour; above 1 it blooms.
    float aspect = 1.0f;    ///< Width over height.
    float stretch = 0.05f;  ///< A stretched particle is longer by the way it goes in this time.
    ParticleFacing facing = ParticleFacing::Camera;
    ParticleSpace space = ParticleSpace::Local;
    ParticleScaling scaling = ParticleScaling::Hierarchy;
};

}  // namespace engine
