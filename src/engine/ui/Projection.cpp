/*
 * Carries points and rectangles between a flat plane and screen pixels, and intersects rectangles.
 */
#include "engine/ui/Projection.h"

#include "engine/render/Camera.h"

namespace engine {

Matrix4 WorldToPixels(const Camera* camera) {
    if (!camera) return Matrix4(1.0f);
    const Rect view = camera->PixelRect();
    // Clip space runs from -1 to 1: for a view from 0 to 800, the centre and half width are 400,
    // so -1 lands on 0 and 1 on 800.
    const Matrix4 clipToPixels =
        Compose(Vector3(view.Center(), 0.0f), kNoRotation, Vector3(view.Size() * 0.5f, 1.0f));
    return clipToPixels * camera->Projection() * camera->WorldToView();
}

Rect ProjectRect(const Matrix4& toPixels, const Rect& rect) {
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const float x : {rect.x, rect.x + rect.width}) {
        for (const float y : {rect.y, rect.y + rect.height}) {
            const Vector4 point = toPixels * Vector4(x, y, 0.0f, 1.0f);
            // The lower bound on w keeps a corner at or behind the camera from dividing by zero or
            // flipping its sign.
            const Vector2 pixel = Vector2(point) / std::max(point.w, 1e-4f);
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        }
    }
    return Rect::FromCorners(min, max);
}

std::optional<Vector2> Unproject(const Matrix4& toPixels, Vector2 pixel) {
    // How far each column of the matrix pulls away from the pixel; at the point sought, the pulls cancel.
    const auto pull = [&](int column) { return Vector2(toPixels[column]) - pixel * toPixels[column].w; };
    // The point solves x * pull(0) + y * pull(1) + pull(3) = 0. Column 2 drops out because z is 0.
    const glm::mat2 axes(pull(0), pull(1));
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    const Vector2 point = glm::inverse(axes) * -pull(3);
    if ((toPixels * Vector4(point, 0.0f, 1.0f)).w <= 0.0f) return std::nullopt;
    return point;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Overlap(a, b) ? Rect::FromCorners(min, glm::min(a.Max(), b.Max()))
                         : Rect{min.x, min.y, 0.0f, 0.0f};
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap.
    return std::max(a.x, b.x) < std::min(a.x + a.width, b.x + b.width) &&
           std::max(a.y, b.y) < std::min(a.y + a.height, b.y + b.height);
}

}  // namespace engine
