#pragma once

#include "engine/animation/Keyframes.h"

namespace engine {

class LoadContext;

/// A number over time. Data writes `{0: 0, 1: [1, outQuad]}`, one number for a constant, or an ease's name
/// for that ease from (0, 0) to (1, 1). A field that may have no curve is a std::optional<Curve>.
class Curve {
public:
    using Key = Keyframe<float>;

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Constant(float value) { return Curve({Key{0.0f, value}}); }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue) {
        return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
    }

    void ReadData(const Data& data, LoadContext& context);

    /// The end values hold outside the keys. A curve without keys gives 0.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
};

}  // namespace engine
