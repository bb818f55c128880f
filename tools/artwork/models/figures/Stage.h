#pragma once

#include "kit/ModelFile.h"

namespace models {

/// Adds the orrery: "Platform", and the nodes that turn about their own y axes, "Stars", "Ring1" to
/// "Ring4" and "Orbit1" to "Orbit5".
void BuildStage(ModelFile& file);
/// The nebulae behind the stars, as a panorama in a PNG file.
engine::Bytes SkyPicture();

}  // namespace models
