#pragma once

namespace qel {

/// The clips that attach, place, show and equip a group's object.
void RegisterObjectControlClips();

}  // namespace qel
