/*
 * Draws numbers from a 64-bit state that Next advances. While scripted draws are queued, both
 * Range methods use those up first, without applying the bounds or touching the state.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

int Random::Range(int min, int max) {
    if (!m_Scripted.empty()) return static_cast<int>(TakeScripted());
    // Subtracting in 64 bits avoids overflow. An empty or reversed range has width 0 and gives
    // `min`.
    const uint64_t width = max > min ? static_cast<int64_t>(max) - min : 0;
    // Scales 32 random bits down: width 6 gives 0 to 5, so `max` is excluded.
    return static_cast<int>(min + static_cast<int64_t>(Next() * width >> 32));
}

float Random::Range(float min, float max) {
    if (!m_Scripted.empty()) return static_cast<float>(TakeScripted());
    // A float holds 24 bits exactly, and the largest draw gives the factor 1.
    return min + (max - min) * (static_cast<float>(Next() >> 8) / 0xFFFFFF);
}

// SplitMix64, because the standard distributions differ between libraries.
uint32_t Random::Next() {
    uint64_t z = m_State += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

double Random::TakeScripted() {
    const double draw = m_Scripted.front();
    m_Scripted.pop_front();
    return draw;
}

}  // namespace engine
