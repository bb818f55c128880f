/*
 * Gives each shake its own tween, which writes into an offset shared with the list entry, and sums
 * those offsets on request, so overlapping shakes add up.
 */
#include "presentation/rig/ShakeObject.h"

using namespace engine;

ShakeObject::~ShakeObject() {
    for (const Shake& shake : *m_Shakes) shake.motion.Kill();
}

void ShakeObject::StartShake(float ShakeTime, float ShakePower, int ShakeCount, float Randomness) {
    const auto offset = std::make_shared<Vector3>(0.0f);
    const Tween motion =
        Tween::Shake(ShakeTime, {{ShakePower, ShakePower, 0.0f}, ShakeCount, Randomness, true},
                     [offset](Vector3 value) { *offset = value; });
    // The weak hold lets a motion complete after this object and its list are gone: lock then
    // gives null and nothing is erased.
    motion.OnComplete([weak = std::weak_ptr(m_Shakes)] {
        const auto shakes = weak.lock();
        if (shakes) std::erase_if(*shakes, [](const Shake& shake) { return !shake.motion.IsPlaying(); });
    });
    m_Shakes->push_back({motion, offset});
}

void ShakeObject::StopShake() {
    // Each completion takes its shake off the list.
    for (const Shake& shake : std::vector(*m_Shakes)) shake.motion.Complete();
}

bool ShakeObject::IsShakeing() const {
    return std::ranges::any_of(*m_Shakes, &Tween::IsPlaying, &Shake::motion);
}

Vector3 ShakeObject::GetShakeOffset() const {
    Vector3 sum(0.0f);
    for (const Shake& shake : *m_Shakes) sum += *shake.offset;
    return sum;
}
