#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Canvas;
class Graphic;

/// An enabled graphic, with what the nodes above it make of it.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Matrix4 toPixels{1.0f};  ///< From the graphic's own space.
    float alpha = 1.0f;
    std::optional<Rect> clip;  ///< In pixels.
    bool touchable = false;
    int layer = 0;  ///< The sorting order of the nested canvas that lifts it.

    // A pressed button above it is drawn smaller: pixel * pressScale + pressShift.
    float pressScale = 1.0f;
    Vector2 pressShift{0.0f};
};

/// A root canvas's graphics from the back to the front: what is drawn, and what a touch is tested against.
std::vector<CanvasItem> ItemsOf(const Canvas& root);

}  // namespace engine
