#pragma once

namespace engine {

/// The animation components, and the ".anim" and ".animator" documents.
void RegisterAnimationTypes();

}  // namespace engine
