/*
 * Maps progress from 0 to 1 onto an eased value. ApplyEase settles the ends and the simple eases
 * itself and derives the rest from one "in" function per family, so the enumeration's order must
 * match kFamilies.
 */
#include "engine/animation/Ease.h"

#include <cmath>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

float OutBounce(float t) {
    const auto arc = [t](float middle, float low) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + low;
    };
    if (t < 1.0f / 2.75f) return arc(0.0f, 0.0f);
    if (t < 2.0f / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of the enumeration. The other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return (std::exp2(10.0f * t) - 1.0f) / 1023.0f; },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kPi / 1.5f); },
    [](float t) { return 1.0f - OutBounce(1.0f - t); },
};

}  // namespace

float ApplyEase(Ease ease, float t) {
    // The ends are exact whatever the formula gives, and Step stays at 0 until t reaches 1.
    if (t >= 1.0f) return 1.0f;
    if (t <= 0.0f || ease == Ease::Step) return 0.0f;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Smooth) return t * t * (3.0f - 2.0f * t);

    // From InSine on, each family takes three values in a row: in, out, and both. Index 4 is
    // family 1, t * t, in its out form: t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1.0f - in(1.0f - t);
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Data writes "outQuad" where the enumerator is OutQuad.
    return ParseEnum<Ease>(ToUpper(name.substr(0, 1)).append(name.substr(1)));
}

}  // namespace engine
