#pragma once

namespace engine {

/// Registers the components and asset kinds of the whole engine. Calling it again is harmless.
void RegisterEngineTypes();

}  // namespace engine
