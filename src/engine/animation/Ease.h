#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a value travels from its start to its end. Data writes these with a small first letter: `outBack`.
// clang-format off
enum class Ease {
    Linear,
    Step,    ///< Stays at the start, and jumps at the very end.
    Smooth,  ///< Among keys: a spline that flows through them and rests at the first and the last.
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on.
float ApplyEase(Ease ease, float t);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
