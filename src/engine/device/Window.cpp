/*
 * Puts the engine's picture into one SDL window and keeps the two matched in size. Open creates
 * the window with an OpenGL ES context and adds two engine steps: FitScreen sets the Screen to the
 * letterboxed part of the window, and Present hands the finished picture to the device and swaps
 * buffers. The other methods share g_Window, which is null until Open succeeds, and most of them
 * fall back on the Screen without it. Mouse units and drawable pixels may differ, and ToScreen
 * converts between them.
 */
#include "engine/device/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/GlContext.h"
#include "engine/render/Device.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Set only after the GL context has been created, so a failed Open leaves the class in its
// windowless state.
SDL_Window* g_Window = nullptr;

// In pixels, and at least 1 by 1, so that Letterbox can divide by the height. It needs an open
// window.
Vector2Int DrawableSize() {
    Vector2Int size;
    SDL_GL_GetDrawableSize(g_Window, &size.x, &size.y);
    return glm::max(size, Vector2Int(1));
}

// The shapes of screen that the layouts are made for, as width over height: from a tablet's to the widest
// phone's. A window outside them shows the screen between black bars.
constexpr float kNarrowestScreen = 4.0f / 3.0f;
constexpr float kWidestScreen = 21.0f / 9.0f;

/// Where the screen lies in the window, in pixels.
Rect Letterbox() {
    // The shape is clamped and then scaled until it touches two sides. A 3000 x 1000 window has
    // the ratio 3, cut to 2.33; the scale is 1000, the size 2333 x 1000 and the corner (333, 0). A
    // 1600 x 1600 one gives 1600 x 1200 at (0, 200).
    const Vector2 window = DrawableSize();
    const Vector2 shape(std::clamp(window.x / window.y, kNarrowestScreen, kWidestScreen), 1.0f);
    const float scale = std::min(window.x / shape.x, window.y / shape.y);
    const Vector2 size = glm::max(glm::round(shape * scale), Vector2(1.0f));
    const Vector2 corner = glm::floor((window - size) * 0.5f);
    return {corner.x, corner.y, size.x, size.y};
}

void FitScreen() {
    Screen::SetSize(Letterbox().Size());
}

/// Real seconds since the kernel started this process, to a clock tick, or none where that is unknown.
std::optional<double> SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The second field, the program's name in parentheses, may hold spaces.
    if (!std::getline(stat, field, ')')) return std::nullopt;
    constexpr int kStartTimeField = 22;
    // Two fields are behind us once the parenthesis is read, and each further read adds one, so
    // the loop ends with field 22, the start time, in the string. A failed read ends it early and
    // shows in the stream's state.
    for (int i = 2; i < kStartTimeField && stat >> field;) ++i;
    timespec now{};
    if (!stat || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    // The kernel counts the start in clock ticks since boot, hence the boot clock above. With 100
    // ticks a second, 50000 means 500 s; at 500.25 s since boot the result is 0.25.
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

void Present() {
    Device::Get().Present(RenderPipeline::Get().ScreenTarget(), Letterbox(), DrawableSize());
    SDL_GL_SwapWindow(g_Window);
    static bool shown = false;
    // Only the first call gets past this, after its swap, so the time logged includes showing the
    // frame.
    if (std::exchange(shown, true)) return;
    if (const std::optional<double> seconds = SecondsSinceProcessStart()) {
        Log::Info("The first frame is shown {:.0f} ms after the start", *seconds * 1000);
    }
}

DisplayMode ToMode(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate};
}

}  // namespace

void Window::Open(const std::string& title) {
    if (GlContext::Exists())
        throw std::logic_error("the window must be opened once, before anything is drawn");
    // Hints have to be set before the video system starts. SDL prefers GLX on X11, while EGL is
    // the usual way to an ES context; the second hint keeps SDL from asking for the desktop's
    // compositor to be bypassed.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a display SDL falls back on a driver that shows nothing.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The offscreen driver counts as a missing display unless it was asked for through the hint,
    // which SDL also reads from the environment.
    if (!started || (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
                     !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        throw std::runtime_error("There is no display to open a window on. Start an X11 or Wayland session");
    }

    // SDL reads these attributes when it creates the window and context, so they come first. No
    // depth bits are requested, since Present brings a finished picture from the pipeline's own
    // target.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::kDefaultSize.x,
        Screen::kDefaultSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) {
        throw std::runtime_error(fmt::format("{} ({})", GlContext::kAdvice, SDL_GetError()));
    }
    g_Window = window;
    SDL_SetWindowMinimumSize(window, Screen::kDefaultSize.x / 4, Screen::kDefaultSize.y / 4);
    // The frame loop keeps the pace; waiting for the display as well would only make slow frames slower.
    SDL_GL_SetSwapInterval(0);

    // Sizes the Screen at once, for code that asks before the first frame; the Input step then
    // follows every later resize.
    FitScreen();
    Screen::SetDrawing(true);
    Engine::Get().AddStep(FrameStage::Input, FitScreen);
    Engine::Get().AddStep(FrameStage::Present, Present);
}

bool Window::IsOpen() {
    return g_Window != nullptr;
}

void Window::SetIcon(const Bitmap& icon) {
    if (!g_Window || icon.IsEmpty()) return;
    // SDL expects the top row first, so a flipped copy is made. The surface only borrows the
    // copy's pixels, which therefore must outlive it.
    Bitmap rows = icon;
    rows.FlipRows();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        rows.Pixels().data(), rows.Width(), rows.Height(), 32, rows.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(g_Window, surface);
    SDL_FreeSurface(surface);
}

Vector2 Window::Size() {
    if (!g_Window) return Screen::Size();
    Vector2Int size;
    SDL_GetWindowSize(g_Window, &size.x, &size.y);
    return glm::max(size, Vector2Int(1));
}

Vector2 Window::ToScreen(Vector2 windowPoint) {
    const Vector2 upwards(windowPoint.x, Size().y - windowPoint.y);
    // Flip, scale to pixels, then subtract the bars. In a 1000 x 1000 window with 2000 x 2000
    // pixels, the screen is 2000 x 1500 at (0, 250), so the point (500, 200) becomes (500, 800),
    // (1000, 1600) and at last (1000, 1350). Points in the bars come out negative or beyond the
    // Screen's size.
    return g_Window ? upwards * Vector2(DrawableSize()) / Size() - Letterbox().Min() : upwards;
}

DisplayMode Window::CurrentDisplayMode() {
    SDL_DisplayMode mode;
    if (g_Window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(g_Window), &mode) == 0) {
        return ToMode(mode);
    }
    return {Screen::Width(), Screen::Height(), 0};
}

std::vector<DisplayMode> Window::DisplayModes() {
    if (!g_Window) return {CurrentDisplayMode()};
    std::vector<DisplayMode> modes;
    const int display = SDL_GetWindowDisplayIndex(g_Window);
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(ToMode(mode));
    }
    return modes;
}

bool Window::IsFullScreen() {
    // SDL's desktop full screen flag contains this bit too, so either kind counts.
    return g_Window && (SDL_GetWindowFlags(g_Window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetResolution(Vector2Int size, bool fullScreen) {
    if (!g_Window) return Screen::SetSize(size);
    // Zero for format and refresh rate leaves both to SDL, which then goes by the desktop's.
    const SDL_DisplayMode wanted{0, size.x, size.y, 0, nullptr};
    SDL_DisplayMode closest;
    if (fullScreen && SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(g_Window), &wanted, &closest)) {
        // The mode is chosen before the switch, so that the window enters full screen in it. If
        // the display has no mode large enough, the one set earlier stays. The Screen itself
        // follows at the next Input step.
        SDL_SetWindowDisplayMode(g_Window, &closest);
    }
    SDL_SetWindowFullscreen(g_Window, fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
    if (!fullScreen) SDL_SetWindowSize(g_Window, size.x, size.y);
}

}  // namespace engine
