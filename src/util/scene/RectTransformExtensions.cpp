/*
 * Turns the corners of a UI rectangle into a plain rectangle, in world units or in pixels. The
 * screen variants differ only in where the camera comes from and end in the same projection.
 */
#include "util/scene/RectTransformExtensions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"

namespace RectTransformExtensions {

using engine::Rect;
using engine::RectTransform;

Rect GetWorldRect(const RectTransform& rectTransform) {
    const engine::Vector3 corner = rectTransform.WorldCorners()[0];
    // Local size times accumulated scale: a width of 200 at scale 0.5 gives 100. Rotation does not
    // enter into it.
    const engine::Vector2 size = engine::Vector2(rectTransform.Node()->LossyScale()) * rectTransform.Size();
    return {corner.x, corner.y, size.x, size.y};
}

Rect GetScreenRect(const RectTransform& self, const engine::Camera* camera) {
    const auto corners = self.WorldCorners();
    // Corners 0 and 2 serve as the diagonal, so two projections are enough.
    return Rect::FromCorners(engine::WorldToScreenPoint(camera, corners[0]),
                             engine::WorldToScreenPoint(camera, corners[2]));
}

Rect GetScreenRect(const RectTransform& self, const engine::PointerEvent& data) {
    return GetScreenRect(self, data.pressCamera);
}

Rect GetScreenRect(const RectTransform& self) {
    return GetScreenRect(self, self.Node()->GetComponentInParents<engine::Canvas>()->WorldCamera());
}

}  // namespace RectTransformExtensions
