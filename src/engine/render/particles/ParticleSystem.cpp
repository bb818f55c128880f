/*
 * Emits, moves and draws particles on the CPU. Each frame the Stepper calls Advance, which cuts
 * the time into short steps; Step then ages the living before EmitFor adds newcomers. Play resets
 * the state that these share: the clock, the fraction of a particle still owed and the angle of
 * the last birth. Simulate drives the same path by hand and takes the system out of the frame's
 * stepping until the next Play. Prepare turns the living particles into quads that suit one
 * camera.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clocks.h"
#include "engine/base/LiveList.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr float kLongestStep = 1.0f / 20;
/// Keeps an emission of no duration from looping without end.
constexpr double kShortestDuration = 0.01;
/// From one birth to the next. It spreads a burst all round, where pure chance leaves clumps and gaps.
constexpr float kGoldenAngle = 2.39996f;

// In the system's own space; the direction has length 1.
struct Birth {
    Vector3 position;
    Vector3 direction;
};

/// `turn` is the angle about the axis of the shape, in radians.
Birth DrawBirth(const ParticleSettings& settings, float turn, Random& random) {
    const Vector3 around(std::cos(turn), 0.0f, std::sin(turn));
    // The root spreads births evenly over an area or a volume.
    const auto reach = [&](float dimensions) {
        // Raised to the same power that the root undoes. With thickness 0.5 on a disc, draws run
        // from 0.25 to 1 and their roots from 0.5 to 1, the outer half of the radius.
        const float hollow = std::pow(1.0f - Clamp01(settings.thickness), dimensions);
        return std::pow(random.Range(hollow, 1.0f), 1.0f / dimensions);
    };

    switch (settings.shape) {
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            // Slices of equal height have equal area on a sphere, so an even draw of the height
            // spreads directions evenly.
            const float height = random.Range(settings.shape == ParticleShape::Sphere ? -1.0f : 0.0f, 1.0f);
            const Vector3 direction = around * std::sqrt(1.0f - height * height) + kUp * height;
            return {direction * (settings.radius * reach(3.0f)), direction};
        }
        case ParticleShape::Circle:
        case ParticleShape::Wheel: {
            const Vector3 direction =
                settings.shape == ParticleShape::Circle ? around : Vector3(around.x, around.z, 0.0f);
            return {direction * (settings.radius * reach(2.0f)), direction};
        }
        case ParticleShape::Cone: {
            const float out = reach(2.0f);
            // The lean grows with the distance from the centre: at an angle of 20, a particle
            // halfway out leans by 10 degrees. This fans out even at radius 0.
            const float tilt = glm::radians(settings.angle) * out;
            return {around * (settings.radius * out), around * std::sin(tilt) + kUp * std::cos(tilt)};
        }
        case ParticleShape::Box: break;
    }
    Vector3 position;
    // The box holds full lengths, so a side of 2 gives -1 to 1.
    for (int i = 0; i < 3; ++i) position[i] = settings.box[i] * random.Range(-0.5f, 0.5f);
    return {position, kUp};
}

}  // namespace

/// Steps the enabled systems once the frame's poses are final.
class ParticleSystem::Stepper {
public:
    Stepper() {
        Engine::Get().AddStep(FrameStage::Simulation, [this] {
            systems.ForEach([](ParticleSystem& system) {
                // Simulate has taken over this system, and stepping it here too would run it
                // twice.
                if (system.m_Manual) return;
                system.Advance(system.unscaledTime ? FrameClock::UnscaledDelta() : FrameClock::Delta());
            });
        });
    }

    LiveList<ParticleSystem> systems;
    Random seeds;
};

void ParticleSystem::Reflect(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Base<ParticleSettings>();
    type.Field("seed", &ParticleSystem::m_Seed);
    type.Method(
        "Play", +[](ParticleSystem& self) { self.Play(); });
    type.Method(
        "Stop", +[](ParticleSystem& self) { self.Stop(); });
}

void ParticleSystem::OnWake() {
    // A material that was set beforehand wins over the built-in ones.
    if (SharedMaterial()) return;
    const auto material = std::make_shared<Material>(AssetLibrary::Get().Load<Shader>(
        blend == BlendMode::Additive ? "Shaders/Additive.shader" : "Shaders/Transparent.shader"));
    material->SetName(Name());
    if (sprite) material->SetTexture(Material::kMainTexture, sprite->GetTexture());
    SetMaterials({material});
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Engine::Service<Stepper>().systems.Add(this);
    // Without children, because each of them decides by its own playOnWake.
    if (playOnWake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Engine::Service<Stepper>().systems.Remove(this);
    // Clears as well, so that enabling the system again does not bring back old particles.
    Stop(false, ParticleStop::StopEmittingAndClear);
}

// Control

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (withChildren) return Node()->GetComponentsInChildren<ParticleSystem>();
    return {this};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (!system->Node()->ActiveInHierarchy() || !system->Enabled()) continue;
        Random& seeds = Engine::Service<Stepper>().seeds;
        // Has to precede the draw of m_Turn below, or a fixed seed would not repeat the whole run.
        system->m_Random.Seed(system->m_Seed ? *system->m_Seed : seeds.Range(0, 1 << 30));
        // A clock below zero is the delay: EmitFor emits nothing until it passes 0.
        system->m_Time = -system->delay;
        system->m_Owed = 0.0;
        system->m_Turn = system->m_Random.Range(0.0f, 2.0f * kPi);
        system->m_Emitting = true;
        // Prewarming would age particles left from an earlier run by a whole lifetime, so it needs
        // an empty system.
        system->m_NeedsPrewarm = system->prewarm && system->m_Particles.empty();
        system->m_Manual = false;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStop how) {
    for (ParticleSystem* system : Family(withChildren)) system->m_Emitting = false;
    if (how == ParticleStop::StopEmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->m_Particles.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    // Clear comes first because Play prewarms only an empty system. Play also resets m_Manual,
    // which is why the loop below sets it afterwards.
    if (restart) {
        Clear(withChildren);
        Play(withChildren);
    }
    for (ParticleSystem* system : Family(withChildren)) {
        system->m_Manual = true;
        system->Advance(seconds);
    }
}

// Simulation

ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
    const SceneNode& node = *Node();
    const Quaternion turn = node.Rotation();
    const Vector3 scale = scaling == ParticleScaling::Local ? node.LocalScale() : node.LossyScale();
    // Depth is left out, because a canvas need not scale it.
    return {Compose(node.Position(), turn, scale), turn, (std::abs(scale.x) + std::abs(scale.y)) / 2.0f};
}

void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying()) return;
    seconds *= simulationSpeed;
    // Added after the speed factor, since delay and lifetimes count simulated time. The exchange
    // lets it happen once per Play.
    if (std::exchange(m_NeedsPrewarm, false)) seconds += delay + lifetime.max;

    const Frame frame = CurrentFrame();
    // 0.12 seconds become 3 steps of 0.04. Zero seconds give no steps, so the division is not
    // reached.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int i = 0; i < steps && IsPlaying(); ++i) Step(seconds / static_cast<float>(steps), frame);
}

void ParticleSystem::Step(float seconds, const Frame& frame) {
    // Newcomers come last because Emit already moves them through their share of the step.
    // Removing the dead first makes room under maxParticles.
    for (Particle& particle : m_Particles) Move(particle, seconds, frame);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    EmitFor(seconds, frame);
}

void ParticleSystem::EmitFor(float seconds, const Frame& frame) {
    const double lap = std::max<double>(duration, kShortestDuration);
    // One pass for each stretch up to the end of a lap. With a duration of 1, a clock at 0.98 and
    // a step of 0.05, the first pass covers 0.02 and the second, if it loops, the other 0.03 from
    // 0.
    for (double left = seconds; m_Emitting && left > 0.0;) {
        const bool ends = m_Time + left >= lap;
        const double from = m_Time;
        // If the duration was shortened below the clock while playing, the stretch is empty rather
        // than negative.
        const double to = ends ? std::max(lap, from) : from + left;
        left = ends ? left - (to - from) : 0.0;

        for (const auto& [time, count] : bursts) {
            // The stretch includes its start but not its end, so no burst fires in two steps
            // running. The last stretch of a lap also takes those at or past the duration, which
            // would otherwise be missed.
            if (time < from || (time >= to && !ends)) continue;
            for (int i = 0; i < count; ++i) Emit(static_cast<float>(left + std::max(to - time, 0.0)), frame);
        }
        // Each is as old as its place in the step makes it, so that a stream shows no clumps.
        m_Owed += std::max(to - std::max(from, 0.0), 0.0) * std::max(rate, 0.0f);
        // At a rate of 10 with 2.5 owed, the two births are 0.15 and 0.05 seconds before the end
        // of the stretch, and 0.5 stays owed. A rate of 0 never divides, as nothing is added to a
        // debt already below 1.
        for (; m_Owed >= 1.0; m_Owed -= 1.0) Emit(static_cast<float>(left + (m_Owed - 1.0) / rate), frame);

        // Starts over at 0 and not at -delay, so the delay is waited for only once.
        m_Time = ends && loop ? 0.0 : to;
        m_Emitting = !ends || loop;
    }
}

void ParticleSystem::Emit(float age, const Frame& frame) {
    // Births beyond the limit are dropped, not postponed: the caller counts them as paid.
    if (std::ssize(m_Particles) >= maxParticles) return;
    m_Turn = Repeat(m_Turn + kGoldenAngle + m_Random.Range(-0.1f, 0.1f), 2.0f * kPi);
    const Birth birth = DrawBirth(Settings(), m_Turn, m_Random);
    // The draws run in the order written here, so moving or adding one changes what a fixed seed
    // shows.
    Particle particle{.position = birth.position,
                      .velocity = birth.direction * speed.Draw(m_Random),
                      .lifetime = lifetime.Draw(m_Random),
                      .size = size.Draw(m_Random),
                      .rotation = rotation.Draw(m_Random),
                      .spin = spin.Draw(m_Random),
                      .color = color.Evaluate(m_Random.Range(0.0f, 1.0f))};
    // World particles take on the system's pose and scale once, at birth. The 1 lets the position
    // be translated, and the 0 keeps that out of the velocity.
    if (space == ParticleSpace::World) {
        particle.position = frame.toWorld * Vector4(particle.position, 1.0f);
        particle.velocity = frame.toWorld * Vector4(particle.velocity, 0.0f);
        particle.size *= frame.scale;
    }
    Move(particle, age, frame);
    // One whose life would already have ended within the step is never stored, so the lifetime of
    // stored ones is above 0 and dividing by it is sound.
    if (particle.age < particle.lifetime) m_Particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds, const Frame& frame) const {
    const bool local = space == ParticleSpace::Local;
    // Gravity follows the world's axes, so for local particles it is turned back into the
    // system's; their scale comes with toWorld at drawing.
    const Vector3 pull = local ? glm::conjugate(frame.rotation) * gravity : gravity * frame.scale;
    const Vector3 before = particle.velocity;
    particle.velocity = (before + pull * seconds) * std::exp(-drag * seconds);
    // The mean of old and new velocity is exact without drag: from rest, a pull of 10 for 0.1
    // seconds gives a speed of 1 and a way of 0.05.
    particle.position += (before + particle.velocity) * (seconds / 2.0f);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
    if (orbit == 0.0f) return;

    // Position and velocity turn together, so that the flight bends as a whole around the system's
    // origin.
    const Quaternion turn = AngleAxis(orbit * seconds, local ? OrbitAxis() : frame.rotation * OrbitAxis());
    const Vector3 center = local ? Vector3(0.0f) : Vector3(frame.toWorld[3]);
    particle.position = center + turn * (particle.position - center);
    particle.velocity = turn * particle.velocity;
}

// Drawing

std::pair<Vector3, Vector3> ParticleSystem::Extents(const Particle& particle, const Frame& frame,
                                                    Quaternion viewer) const {
    const bool local = space == ParticleSpace::Local;
    // World particles had the scale put into their size at birth; applying it again would count it
    // twice.
    const float height = particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime) *
                         (local ? frame.scale : 1.0f);
    float width = height * aspect;
    float roll = glm::radians(particle.rotation);
    Vector3 right = viewer * kRight;
    Vector3 up = viewer * kUp;

    if (facing == ParticleFacing::Stretched) {
        Vector3 velocity =
            local ? Vector3(frame.toWorld * Vector4(particle.velocity, 0.0f)) : particle.velocity;
        const Vector3 arm = local ? Vector3(frame.toWorld * Vector4(particle.position, 0.0f))
                                  : particle.position - Vector3(frame.toWorld[3]);
        // Orbiting moves a particle without showing in its velocity. Its share, axis times arm
        // times radians a second, is added so that the sprite points along the real path.
        velocity += glm::cross(frame.rotation * OrbitAxis(), arm) * glm::radians(orbit);
        const Vector2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
        // Only the motion across the view counts, and it replaces the particle's own rotation. At
        // 4 units a second and a stretch of 0.05 the sprite grows by 0.2.
        roll = std::atan2(seen.y, seen.x);
        width += glm::length(seen) * stretch;
    } else if (facing == ParticleFacing::Upright) {
        up = frame.rotation * kUp;
        // Perpendicular to both the system's y and the view, so the quad faces the camera as far
        // as that axis allows.
        right = Normalized(glm::cross(up, viewer * kForward));
    } else if (facing != ParticleFacing::Camera) {
        right = frame.rotation * kRight;
        up = frame.rotation * (facing == ParticleFacing::Flat ? kForward : kUp);
    }
    const float cosine = std::cos(roll), sine = std::sin(roll);
    // Half sides, since the corners lie at -1 and 1 from the centre.
    return {(right * cosine + up * sine) * (width / 2.0f), (up * cosine - right * sine) * (height / 2.0f)};
}

// The one mesh is rebuilt at each call, so the result holds only until the next camera asks.
const Mesh& ParticleSystem::BuildMesh(Quaternion viewer) {
    m_Mesh.Clear();
    const Frame frame = CurrentFrame();
    const Rect uv = sprite ? sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    for (const Particle& particle : m_Particles) {
        const Color tint = particle.color * colorOverLife.Evaluate(particle.age / particle.lifetime) *
                           Color{glow, glow, glow, 1.0f};
        if (tint.a <= 0.0f) continue;

        const Vector3 center = space == ParticleSpace::Local
                                   ? Vector3(frame.toWorld * Vector4(particle.position, 1.0f))
                                   : particle.position;
        const std::pair<Vector3, Vector3> half = Extents(particle, frame, viewer);
        const auto corner = [&](float x, float y) {
            // With the whole texture, corner (1, -1) gets the uv (1, 0).
            return Vertex{.position = center + half.first * x + half.second * y,
                          .uv = uv.Center() + uv.Size() * Vector2(x, y) * 0.5f,
                          .color = tint};
        };
        m_Mesh.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    m_Mesh.UpdateBounds();
    return m_Mesh;
}

Renderer::Geometry ParticleSystem::Prepare(const Camera& camera) {
    if (m_Particles.empty() || !m_DrawnByCameras) return {};
    // The rotation is enough, because no facing depends on where the camera stands.
    return {&BuildMesh(camera.Node()->Rotation())};
}

}  // namespace engine
