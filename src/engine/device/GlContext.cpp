/*
 * Makes an OpenGL ES 3 context current on the calling thread without any surface, trying Mesa's
 * surfaceless platform before the default display, and counts an open window as a context too.
 */
#include "engine/device/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "engine/device/Window.h"

namespace engine {
namespace {

// Stays true once set, because Require returns early as soon as Exists holds.
bool g_Offscreen = false;

bool MakeContextOn(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // No surface means no default framebuffer, so drawing has to go into framebuffer objects.
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

void GlContext::Require() {
    if (Exists()) return;
    g_Offscreen =
        MakeContextOn(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) ||
        MakeContextOn(eglGetDisplay(EGL_DEFAULT_DISPLAY));
    if (!g_Offscreen) throw std::runtime_error(kAdvice);
}

bool GlContext::Exists() {
    return g_Offscreen || Window::IsOpen();
}

}  // namespace engine
