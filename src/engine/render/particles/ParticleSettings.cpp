/*
 * Lists the particle settings under the names that data uses for them, and lets a FloatRange be
 * read and drawn from. ParticleSystem names ParticleSettings as a base in its own Reflect, so both
 * work from this one list.
 */
#include "engine/render/particles/ParticleSettings.h"

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Reflect.h"

namespace engine {

void FloatRange::ReadData(const Data& data, LoadContext& context) {
    const auto ends = ReadAs<Vector2>(data, context);
    *this = {ends.x, ends.y};
}

float FloatRange::Draw(Random& random) const {
    // Takes one random number even when both ends are equal, so narrowing a range to a single
    // value does not shift the later draws of a seeded system. With ends 2 and 6, a draw of 0.25
    // gives 3.
    return LerpUnclamped(min, max, random.Range(0.0f, 1.0f));
}

void ParticleSettings::Reflect(Type<ParticleSettings>& type) {
    type.Field("duration", &ParticleSettings::duration);
    type.Field("loop", &ParticleSettings::loop);
    type.Field("delay", &ParticleSettings::delay);
    type.Field("prewarm", &ParticleSettings::prewarm);
    type.Field("playOnWake", &ParticleSettings::playOnWake);
    type.Field("simulationSpeed", &ParticleSettings::simulationSpeed);
    type.Field("unscaledTime", &ParticleSettings::unscaledTime);
    type.Field("maxParticles", &ParticleSettings::maxParticles);
    type.Field("rate", &ParticleSettings::rate);
    // Keyed by time, so there is one count for each moment.
    type.Field("bursts", &ParticleSettings::bursts);
    type.Field("shape", &ParticleSettings::shape);
    type.Field("radius", &ParticleSettings::radius);
    type.Field("thickness", &ParticleSettings::thickness);
    type.Field("angle", &ParticleSettings::angle);
    type.Field("box", &ParticleSettings::box);
    type.Field("lifetime", &ParticleSettings::lifetime);
    type.Field("speed", &ParticleSettings::speed);
    type.Field("size", &ParticleSettings::size);
    type.Field("rotation", &ParticleSettings::rotation);
    type.Field("spin", &ParticleSettings::spin);
    // Looked up once at birth, at a random place; colorOverLife is looked up by age at each
    // drawing, and the two are multiplied.
    type.Field("color", &ParticleSettings::color);
    type.Field("sizeOverLife", &ParticleSettings::sizeOverLife);
    type.Field("colorOverLife", &ParticleSettings::colorOverLife);
    type.Field("gravity", &ParticleSettings::gravity);
    type.Field("drag", &ParticleSettings::drag);
    type.Field("orbit", &ParticleSettings::orbit);
    type.Field("sprite", &ParticleSettings::sprite);
    type.Field("blend", &ParticleSettings::blend);
    type.Field("glow", &ParticleSettings::glow);
    type.Field("aspect", &ParticleSettings::aspect);
    type.Field("stretch", &ParticleSettings::stretch);
    type.Field("facing", &ParticleSettings::facing);
    type.Field("space", &ParticleSettings::space);
    type.Field("scaling", &ParticleSettings::scaling);
}

}  // namespace engine
