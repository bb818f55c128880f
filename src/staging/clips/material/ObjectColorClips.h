#pragma once

namespace qel {

/// ObjectColor, ObjectColorIntensity, ObjectStageFade and ObjectEyeEmissionColor.
void RegisterObjectColorClips();

}  // namespace qel
