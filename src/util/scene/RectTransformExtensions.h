#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {
class Camera;
struct PointerEvent;
}  // namespace engine

namespace RectTransformExtensions {

engine::Rect GetWorldRect(const engine::RectTransform& rectTransform);
/// In pixels. Without a camera, world units are pixels, as on an overlay canvas.
engine::Rect GetScreenRect(const engine::RectTransform& self, const engine::Camera* camera);
/// Through the camera of the press.
engine::Rect GetScreenRect(const engine::RectTransform& self, const engine::PointerEvent& data);
/// Through the camera of the canvas above, which must exist.
engine::Rect GetScreenRect(const engine::RectTransform& self);

}  // namespace RectTransformExtensions
