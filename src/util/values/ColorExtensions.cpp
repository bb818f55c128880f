/*
 * Splits an over-bright colour into a byte colour and an exposure, and puts it together again.
 * Both halves are scaled by the same largest channel and `overExposed`, so the two have to agree
 * on that value; then base / 255 times 2 to the power of the exposure gives back the channel, up
 * to rounding.
 */
#include "util/values/ColorExtensions.h"

#include <algorithm>
#include <cmath>

namespace ColorExtensions {
namespace {

float LargestChannel(engine::Color color) {
    return std::max({color.r, color.g, color.b});
}

// Going through int64_t wraps a value above 255 instead of leaving the conversion undefined; NaN
// and huge values fail the comparison and give 0.
uint8_t LowByte(double whole) {
    return std::abs(whole) < 1e18 ? static_cast<uint8_t>(static_cast<int64_t>(whole)) : 0;
}

}  // namespace

engine::Color ToHDRColor(engine::Color ldrColor, float intensity) {
    return (ldrColor * std::pow(2.0f, intensity)).WithAlpha(ldrColor.a);
}

std::pair<engine::Color32, float> DecomposeHdrColor2(engine::Color linearColorHdr, uint8_t overExposed) {
    const float largest = LargestChannel(linearColorHdr);
    const bool displayable = largest == 0.0f || (largest >= 1.0f / 255 && largest <= 1.0f);
    const auto toByte = [&](float channel) {
        if (displayable) return LowByte(std::nearbyint(channel * 255.0f));
        // Float error can put the largest channel just above `overExposed`, which rounding up
        // would make one too many; the minimum caps it.
        return std::min(overExposed, LowByte(std::ceil(channel * (overExposed / largest))));
    };
    const engine::Color32 base{toByte(linearColorHdr.r), toByte(linearColorHdr.g), toByte(linearColorHdr.b),
                               linearColorHdr.ToBytes().a};
    return {base, displayable ? 0.0f : ExtractIntensity(linearColorHdr, overExposed)};
}

float ExtractIntensity(engine::Color hdrColor, uint8_t overExposed) {
    // A largest channel of 2 with 191 gives log2(255 / 95.5), about 1.42.
    return std::log(255.0f / (overExposed / LargestChannel(hdrColor))) / std::log(2.0f);
}

}  // namespace ColorExtensions
