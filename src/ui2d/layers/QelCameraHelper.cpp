/*
 * Holds a camera at a set of values by writing them again at each update, so changes made
 * elsewhere do not last. QelCameraHelper does this in OnUpdate, and QelCanvasCameraHelper in its
 * proxy step. Both share ApplyTo, but each passes its own default position.
 */
#include "ui2d/layers/QelCameraHelper.h"

#include "engine/render/Camera.h"
#include "ui2d/layers/CachedComponent.h"

using namespace engine;

namespace QelEngineBase {
namespace {

// It stands for a distance of 0.00001, so rounding noise does not count as a move.
constexpr float kSamePlace = 1e-10f;  ///< A squared distance.

}  // namespace

void FixedCameraSettings::Reflect(Type<FixedCameraSettings>& type) {
    type.Field("fixedDefaultCameraPosition", &FixedCameraSettings::fixedDefaultCameraPosition);
    type.Field("clearFlags", &FixedCameraSettings::clearFlags);
    type.Field("backgroundColor", &FixedCameraSettings::backgroundColor);
    type.Field("nearClipPlane", &FixedCameraSettings::nearClipPlane);
    type.Field("farClipPlane", &FixedCameraSettings::farClipPlane);
}

void FixedCameraSettings::ApplyTo(Camera& camera, Vector3 defaultPosition) const {
    // Only the position is worth comparing first: writing it has the nodes below work out their own again.
    const Vector3 drift = camera.Node()->LocalPosition() - defaultPosition;
    if (fixedDefaultCameraPosition && glm::dot(drift, drift) >= kSamePlace) {
        camera.Node()->SetLocalPosition(defaultPosition);
    }
    // The number passes through unchanged, so both enums must give a mode the same value.
    camera.SetClearMode(static_cast<ClearMode>(clearFlags));
    camera.SetBackgroundColor(backgroundColor);
    camera.SetNearPlane(nearClipPlane);
    camera.SetFarPlane(farClipPlane);
    camera.SetOcclusionCulling(false);
    camera.SetAntialiasing(false);
    camera.SetHighDynamicRange(false);
}

void QelCameraHelper::Reflect(Type<QelCameraHelper>& type) {
    type.Base<FixedCameraSettings>();
}

Ref<Camera> QelCameraHelper::RefCamera() const {
    return CachedComponent(m_Camera, Node());
}

void QelCameraHelper::OnUpdate() {
    if (Camera* camera = RefCamera()) ApplyTo(*camera, DefaultCameraPosition);
}

}  // namespace QelEngineBase
