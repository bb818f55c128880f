#pragma once

namespace qel {

/// ObjectCreate, ObjectCreateActor and ObjectLoad: the clips that give a group its object.
void RegisterObjectCreateClips();

}  // namespace qel
