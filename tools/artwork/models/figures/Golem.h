#pragma once

#include "figures/Look.h"

namespace models {

/// The Eclipse Golem, bound to Skeleton::Golem.
Mesh Golem(const Palette& palette);

}  // namespace models
