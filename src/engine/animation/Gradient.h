#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/base/Math.h"

namespace engine {

class LoadContext;

/// A colour over 0 to 1, with separate keys for colour and alpha. Data writes `{0: "#FFF0C0", 1:
/// "#FF5A3C00"}`, one colour for a constant, or `{colors: {0: "#FFF0C0"}, alphas: {0: 0, 0.2: 1, 1: 0}}`.
class Gradient {
public:
    using ColorKey = Keyframe<Color>;  ///< Its alpha is not used.
    using AlphaKey = Keyframe<float>;

    /// Opaque white.
    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

    void ReadData(const Data& data, LoadContext& context);

    /// The end values hold outside the keys.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> m_Colors;
    std::vector<AlphaKey> m_Alphas;
};

}  // namespace engine
