#pragma once

#include <functional>
#include <string_view>

/// Registers the types of the engine and the framework. Calling it again is harmless.
void RegisterFrameworkTypes();

/// Makes the framework's persistent singletons from their templates.
void CreateFrameworkSingletons();

/// Makes the framework's singletons and then the caller's, wakes the first scene, and lets the core decide
/// about requests to quit. False, with nothing done, when there is no such built-in scene.
bool StartFramework(std::string_view firstScene, const std::function<void()>& createSingletons = {});
