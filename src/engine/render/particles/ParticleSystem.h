#pragma once

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSettings.h"

namespace engine {

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Emits, moves and draws sprites, all in one draw. It is its own renderer; without a material it makes one
/// from its sprite and blend mode when it wakes. Its settings may change at any time.
///
/// `withChildren` takes in the systems of the active nodes below. Disabling a system stops and clears it.
class ParticleSystem final : public Renderer, private ParticleSettings {
public:
    struct Particle {
        Vector3 position;  ///< In the system's space, or the world's.
        Vector3 velocity;
        float age = 0.0f;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    static void Reflect(Type<ParticleSystem>& type);

    ParticleSettings& Settings() { return *this; }
    const ParticleSettings& Settings() const { return *this; }

    /// Emission starts over with the next step; living particles stay. An inactive system does not start.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop how = ParticleStop::StopEmitting);
    void Clear(bool withChildren = true);
    /// Moves on by hand, by `seconds` times the simulation speed. The engine then leaves the system alone
    /// until the next Play.
    void Simulate(float seconds, bool withChildren, bool restart);

    /// True while it emits or has living particles.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    /// Seconds into the duration.
    float Time() const { return static_cast<float>(std::max(m_Time, 0.0)); }
    const std::vector<Particle>& Particles() const { return m_Particles; }
    /// With a seed every Play gives the same particles.
    void SetSeed(std::optional<uint32_t> seed) { m_Seed = seed; }

    /// One quad for each particle, in world space, for a viewer of that rotation.
    const Mesh& BuildMesh(Quaternion viewer);
    Geometry Prepare(const Camera& camera) override;
    /// Cameras leave out a system that something else draws.
    void SetDrawnByCameras(bool drawn) { m_DrawnByCameras = drawn; }

private:
    friend class Type<ParticleSystem>;
    class Stepper;

    /// The system's place in the world.
    struct Frame {
        Matrix4 toWorld;
        Quaternion rotation;
        float scale;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    Frame CurrentFrame() const;
    Vector3 OrbitAxis() const { return shape == ParticleShape::Wheel ? kForward : kUp; }
    void Advance(float seconds);
    void Step(float seconds, const Frame& frame);
    void EmitFor(float seconds, const Frame& frame);
    void Emit(float age, const Frame& frame);
    void Move(Particle& particle, float seconds, const Frame& frame) const;
    /// Half of a quad's width and height, as vectors.
    std::pair<Vector3, Vector3> Extents(const Particle& particle, const Frame& frame,
                                        Quaternion viewer) const;

    std::optional<uint32_t> m_Seed;
    Random m_Random;
    std::vector<Particle> m_Particles;
    double m_Time = 0.0;  ///< Negative during the delay.
    double m_Owed = 0.0;  ///< The fraction of a particle that the rate has yet to emit.
    float m_Turn = 0.0f;  ///< Of the last birth, about the axis of the shape.
    bool m_Emitting = false;
    bool m_NeedsPrewarm = false;
    bool m_Manual = false;
    bool m_DrawnByCameras = true;
    Mesh m_Mesh;
};

}  // namespace engine
