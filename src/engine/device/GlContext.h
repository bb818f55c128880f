#pragma once

namespace engine {

/// The process's one OpenGL ES 3.0 context. It belongs to the main thread and is never destroyed, so that it
/// outlives every engine and every texture.
class GlContext {
public:
    /// What the user is told when no context can be made.
    static constexpr const char* kAdvice =
        "OpenGL ES 3.0 is not available. Install the packages libegl-mesa0, libgl1-mesa-dri and libgles2";

    /// Makes one that needs no display, unless a window has brought its own. Throws std::runtime_error.
    static void Require();
    static bool Exists();
};

}  // namespace engine
