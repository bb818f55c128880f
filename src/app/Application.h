#pragma once

#include <string_view>

/// Registers the types of the engine, the framework and the application. Calling it again is harmless.
void RegisterApplicationTypes();

/// Makes all persistent singletons and wakes the first scene. False, with nothing done, when there is no such
/// built-in scene.
bool StartApplication(std::string_view firstScene);

/// Whether the screen shows a cover, so that how long the frames under it take is not seen: the splash of the
/// start, or a fade or a held picture at full strength.
bool IsScreenCovered();
