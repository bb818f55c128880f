#pragma once

namespace engine {

/// Registers the renderer's components and asset kinds.
void RegisterRenderTypes();

}  // namespace engine
