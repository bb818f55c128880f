#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

class Camera;

/// From world space to homogeneous screen pixels. A null camera stands for an overlay canvas.
Matrix4 WorldToPixels(const Camera* camera);
/// The box around `rect` on the screen, given its own way to pixels.
Rect ProjectRect(const Matrix4& toPixels, const Rect& rect);
/// The point of the plane z = 0 that is seen at `pixel`; nothing if it is seen edge-on or is behind the
/// camera.
std::optional<Vector2> Unproject(const Matrix4& toPixels, Vector2 pixel);

/// Without an overlap, its size is zero.
Rect Intersection(const Rect& a, const Rect& b);
bool Overlap(const Rect& a, const Rect& b);

}  // namespace engine
