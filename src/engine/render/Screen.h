#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

namespace engine {

/// The picture that the player sees. Its pixels start at the bottom left. In a window it is the window's
/// drawable area, of any shape from 4:3 to 21:9.
class Screen {
public:
    static constexpr Vector2Int kDefaultSize{1280, 720};

    static Vector2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// A window overrides this in every frame.
    static void SetSize(Vector2Int size);

    /// Whether every frame is drawn. It starts off, so that logic alone never touches GL.
    static void SetDrawing(bool drawing);
    static bool IsDrawing();
    /// Has the next Drawing stage draw, also while drawing is off.
    static void RequestDraw();

    /// The opaque picture of this frame, which is drawn now if it has not been.
    static Bitmap Capture();
    /// Writes a PNG file after the next Drawing stage.
    static void SaveScreenshot(std::filesystem::path file);
    /// Blocks until GL has carried out all drawing, for measuring.
    static void Finish();
};

}  // namespace engine
