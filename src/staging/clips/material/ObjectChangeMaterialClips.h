#pragma once

namespace qel {

/// ObjectChangeMaterial.
void RegisterObjectChangeMaterialClips();

}  // namespace qel
