#pragma once

namespace qel {

/// UIPlayCommon.
void RegisterUIClips();

}  // namespace qel
