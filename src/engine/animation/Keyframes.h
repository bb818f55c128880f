#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Data.h"

namespace engine {

template <class V>
struct Keyframe {
    float time = 0.0f;
    V value{};
    Ease ease = Ease::Linear;  ///< Of the way from the previous key to this one.
};

/// The last key at or before `time`, or else the first. `keys` is sorted and not empty.
template <class V>
size_t KeyIndexAt(const std::vector<Keyframe<V>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<V>::time);
    return next == keys.begin() ? 0 : next - keys.begin() - 1;
}

/// The end values hold outside the keys. `keys` is sorted and not empty.
template <class V>
V SampleKeys(const std::vector<Keyframe<V>>& keys, float time) {
    const size_t index = KeyIndexAt(keys, time);
    const Keyframe<V>& from = keys[index];
    if (index + 1 == keys.size() || time <= from.time) return from.value;

    const Keyframe<V>& to = keys[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const V eased = from.value + (to.value - from.value) * ApplyEase(to.ease, t);
    if (to.ease != Ease::Smooth) return eased;

    // The spline rests wherever it meets another ease, and at two equal keys, which are a pause.
    const auto tangent = [&](size_t i) {
        const bool flows = i > 0 && i + 1 < keys.size() && keys[i].ease == Ease::Smooth &&
                           keys[i + 1].ease == Ease::Smooth && keys[i - 1].value != keys[i].value &&
                           keys[i + 1].value != keys[i].value;
        if (!flows) return from.value * 0.0f;
        return (keys[i + 1].value - keys[i - 1].value) * (span / (keys[i + 1].time - keys[i - 1].time));
    };
    return eased + (tangent(index) * (1.0f - t) - tangent(index + 1) * t) * (t * (1.0f - t));
}

/// Throws DataError for an unknown name.
Ease ReadEase(const Data& data);

/// Reads `{TIME: VALUE, TIME: [VALUE, EASE], ease: EASE}`, sorted by time, and leaves the values unread.
/// Anything but a map is one key at time 0. `options` are further members, which the caller reads.
std::vector<Keyframe<Data>> ReadKeyframes(const Data& data, Ease ease = Ease::Linear,
                                          std::initializer_list<std::string_view> options = {});

}  // namespace engine
