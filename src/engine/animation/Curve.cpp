/*
 * Reads a curve's keys from data or takes them from code, and samples them by time through the
 * shared keyframe functions.
 */
#include "engine/animation/Curve.h"

namespace engine {

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    // The sort is stable, so keys at the same time keep the order they were given in.
    std::ranges::stable_sort(m_Keys, {}, &Key::time);
}

void Curve::ReadData(const Data& data, LoadContext&) {
    m_Keys.clear();
    if (data.IsNull()) return;
    if (const std::optional<Ease> ease = data.IsScalar() ? ParseEase(data.Text()) : std::nullopt) {
        m_Keys = {{0.0f, 0.0f}, {1.0f, 1.0f, *ease}};
        return;
    }
    for (const Keyframe<Data>& key : ReadKeyframes(data)) {
        m_Keys.push_back({key.time, key.value.Float(), key.ease});
    }
}

float Curve::Evaluate(float time) const {
    return m_Keys.empty() ? 0.0f : SampleKeys(m_Keys, time);
}

}  // namespace engine
