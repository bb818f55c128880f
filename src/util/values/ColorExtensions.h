#pragma once

#include <utility>

#include "engine/base/Math.h"

/// An over-bright colour as a displayable colour and an exposure in stops, and back.
namespace ColorExtensions {

inline constexpr uint8_t k_MaxByteForOverexposedColor = 191;

/// Doubles r, g and b for each stop.
engine::Color ToHDRColor(engine::Color ldrColor, float intensity);
/// A displayable colour has exposure 0. Any other is scaled so that its largest channel is `overExposed`.
std::pair<engine::Color32, float> DecomposeHdrColor2(engine::Color linearColorHdr,
                                                     uint8_t overExposed = k_MaxByteForOverexposedColor);
/// The exposure of that scaling, also for a displayable colour.
float ExtractIntensity(engine::Color hdrColor, uint8_t overExposed = k_MaxByteForOverexposedColor);

}  // namespace ColorExtensions
