/*
 * Keeps colour and alpha as two independent key lists, fills them from data or from the
 * constructor, and samples each on its own before joining the results.
 */
#include "engine/animation/Gradient.h"

#include "engine/animation/Curve.h"
#include "engine/scene/Codec.h"

namespace engine {

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : m_Colors(std::move(colors)), m_Alphas(std::move(alphas)) {
    // SampleKeys searches by halves and so needs sorted keys. The stable sort keeps two keys at
    // one time in their given order, which makes a jump.
    std::ranges::stable_sort(m_Colors, {}, &ColorKey::time);
    std::ranges::stable_sort(m_Alphas, {}, &AlphaKey::time);
}

void Gradient::ReadData(const Data& data, LoadContext& context) {
    *this = {};
    const bool separate = data.IsMap() && (data.Find("colors") || data.Find("alphas"));
    if (const Data& colors = separate ? data.Optional("colors") : data; !colors.IsNull()) {
        for (const Keyframe<Data>& key : ReadKeyframes(colors)) {
            const auto color = ReadAs<Color>(key.value, context);
            m_Colors.push_back({key.time, color, key.ease});
            m_Alphas.push_back({key.time, color.a, key.ease});
        }
    }
    if (separate) {
        data.AllowOnly({"colors", "alphas"});
        // Replaces the alphas that the loop took from the colours.
        m_Alphas = ReadAs<Curve>(data.Optional("alphas"), context).Keys();
    }
}

Color Gradient::Evaluate(float time) const {
    const Color color = m_Colors.empty() ? Color::White() : SampleKeys(m_Colors, time);
    return color.WithAlpha(m_Alphas.empty() ? 1.0f : SampleKeys(m_Alphas, time));
}

}  // namespace engine
