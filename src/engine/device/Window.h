#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Bitmap;

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz.
};

/// The process's one window, which the Screen fills, but for black bars when the window is narrower than 4:3
/// or wider than 21:9. Without it, drawing is offscreen and needs no display. It reads no events: that is
/// Input's work.
class Window {
public:
    /// Opens it at 1280 x 720, switches drawing on, and has the running engine show every frame. Call it
    /// before anything is drawn. Throws std::runtime_error, saying what to install, when there is no display
    /// or GL.
    static void Open(const std::string& title);
    static bool IsOpen();
    static void SetIcon(const Bitmap& icon);

    /// In the units of mouse events.
    static Vector2 Size();
    /// From a mouse position (origin top left) to screen pixels (origin bottom left). The bars lie outside.
    static Vector2 ToScreen(Vector2 windowPoint);

    /// Without a window, the one mode is the screen's size.
    static DisplayMode CurrentDisplayMode();
    static std::vector<DisplayMode> DisplayModes();
    static bool IsFullScreen();
    /// Full screen is exclusive, in the display's closest mode. Without a window only the size changes.
    static void SetResolution(Vector2Int size, bool fullScreen);
};

}  // namespace engine
