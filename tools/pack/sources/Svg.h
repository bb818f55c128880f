#pragma once

#include <string>
#include <string_view>

#include "engine/base/Files.h"

namespace tools {

/// A PNG of the drawing's own width and height, times the `scale` of its options. It cannot refer to other
/// files. Errors give `name`.
engine::Bytes RasteriseSvg(std::string_view svg, std::string_view name);
/// The root element's `data-meta` attribute, or nothing.
std::string SvgOptions(std::string_view svg);

}  // namespace tools
