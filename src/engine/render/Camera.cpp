/*
 * Turns a camera's settings and its node's pose into matrices, pixel rectangles and conversions
 * between world and screen. The projection and both conversions take their extent from
 * ViewHeightAt and Aspect, so what is drawn and what is computed for a point agree. Most settings
 * sit in one View struct, which lets them be copied together. Enabling and disabling keep the list
 * of active cameras that All and Main read.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Active.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

void Camera::Reflect(Type<Camera>& type) {
    type.Field("main", &Camera::m_Main);
    type.Field("type", &Camera::m_CameraType);
    type.Field("stack", &Camera::m_Stack);
    type.Property(
        "cullingMask", [](const Camera& self) { return LayerMask{self.CullingMask()}; },
        [](Camera& self, LayerMask mask) { self.SetCullingMask(mask.bits); });

    // The settings lie inside m_View, out of reach of a plain member pointer of Camera, so each
    // becomes a property whose two functions hold a pointer into View.
    const auto setting = [&type]<class V>(std::string_view name, V View::*member) {
        type.Property(
            name, [member](const Camera& self) { return self.m_View.*member; },
            [member](Camera& self, V value) { self.m_View.*member = std::move(value); });
    };
    setting("depth", &View::depth);
    setting("clearMode", &View::clearMode);
    setting("backgroundColor", &View::backgroundColor);
    setting("targetTexture", &View::targetTexture);
    setting("viewport", &View::viewport);
    setting("fieldOfView", &View::fieldOfView);
    setting("nearPlane", &View::nearPlane);
    setting("farPlane", &View::farPlane);
    setting("orthographic", &View::orthographic);
    setting("orthographicSize", &View::orthographicSize);
    setting("aspect", &View::aspect);
    setting("physical", &View::physical);
    setting("sensorSize", &View::sensorSize);
    setting("gateFit", &View::gateFit);
    setting("postProcessing", &View::postProcessing);
    setting("antialiasing", &View::antialiasing);
    setting("highDynamicRange", &View::highDynamicRange);
    setting("occlusionCulling", &View::occlusionCulling);
}

std::vector<Ref<Camera>> Camera::All() {
    return {Active<Camera>::All().begin(), Active<Camera>::All().end()};
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(Active<Camera>::All(), &Camera::IsMain);
    return found == Active<Camera>::All().end() ? nullptr : *found;
}

// A target texture is shared with the other camera, not duplicated, and command buffers stay
// behind. The rotation is read before this node moves, so that the pose is the one the other
// camera had at the start.
void Camera::CopyFrom(const Camera& other) {
    if (&other == this) return;
    m_View = other.m_View;
    const Quaternion rotation = other.Node()->Rotation();
    Node()->SetPosition(other.Node()->Position());
    Node()->SetRotation(rotation);
}

Rect Camera::PixelRect() const {
    const Vector2 target = m_View.targetTexture ? m_View.targetTexture->Size() : Screen::Size();
    // Edges are rounded, not sizes: viewports from 0 to 0.5 and from 0.5 to 1 on a target 1001
    // pixels wide meet at the same pixel. The rectangle keeps at least one pixel each way, so
    // Aspect never divides by zero.
    const auto toPixels = [&](Vector2 point) { return glm::round(glm::clamp(point, 0.0f, 1.0f) * target); };
    const Vector2 corner = toPixels(m_View.viewport.Min());
    return Rect::FromCorners(corner, glm::max(toPixels(m_View.viewport.Max()), corner + 1.0f));
}

float Camera::Aspect() const {
    if (m_View.aspect > 0.0f) return m_View.aspect;
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

float Camera::ViewHeightAt(float distance) const {
    if (m_View.orthographic) return 2.0f * m_View.orthographicSize;
    // At 60 degrees and distance 10 this is 2 * 10 * tan(30 degrees), about 11.55. The clamp keeps
    // half the angle below 90 degrees, where the tangent has no end. A negative distance gives a
    // negative height.
    const float height =
        2.0f * distance * std::tan(glm::radians(std::clamp(m_View.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    if (!m_View.physical) return height;

    // What the height must be multiplied by for the sensor's width to span the target's.
    const float fitWidth = m_View.sensorSize.x / m_View.sensorSize.y / Aspect();
    // A sensor of 36 by 24 on a 16:9 target gives 1.5 / 1.778, about 0.84. Horizontal and Fill
    // then narrow the height to 0.84 of itself, while Overscan keeps it whole.
    switch (m_View.gateFit) {
        case GateFit::Horizontal: return height * fitWidth;
        case GateFit::Fill: return height * std::min(fitWidth, 1.0f);
        case GateFit::Overscan: return height * std::max(fitWidth, 1.0f);
        default: return height;
    }
}

Matrix4 Camera::WorldToView() const {
    // The translation is applied to a point first and the inverse rotation after it.
    return glm::translate(glm::mat4_cast(glm::inverse(Node()->Rotation())), -Node()->Position());
}

Matrix4 Camera::Projection() const {
    // A perspective frustum needs a near plane in front of the eye, while an orthographic one may
    // start at zero or behind. The far plane is pushed beyond the near one, since equal planes
    // would divide by zero.
    const float near = m_View.orthographic ? m_View.nearPlane : std::max(m_View.nearPlane, 1e-3f);
    const float far = std::max(m_View.farPlane, near + 1e-3f);
    const Vector2 half = Vector2(Aspect(), 1.0f) * (0.5f * ViewHeightAt(near));
    return m_View.orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                               : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Vector3 view = glm::inverse(Node()->Rotation()) * (world - Node()->Position());
    // Height is zero for a perspective point level with the camera, which is then put at the
    // centre instead of dividing by zero. Points behind a perspective camera come out mirrored, so
    // callers must look at z.
    const Vector2 seen = Vector2(Aspect(), 1.0f) * ViewHeightAt(view.z);
    const Rect pixels = PixelRect();
    return {pixels.Center() + (seen.y == 0.0f ? Vector2(0.0f) : Vector2(view) / seen * pixels.Size()),
            view.z};
}

// Undoes WorldToScreen, so z must be the distance in front of the camera. With z at 0 a
// perspective camera gives its own position for any pixel.
Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    const Vector2 seen = Vector2(Aspect(), 1.0f) * ViewHeightAt(screen.z);
    const Rect pixels = PixelRect();
    const Vector3 view((Vector2(screen) - pixels.Center()) / pixels.Size() * seen, screen.z);
    return Node()->Position() + Node()->Rotation() * view;
}

void Camera::AddCommandBuffer(PassEvent event, std::shared_ptr<CommandBuffer> buffer) {
    // Null is ignored. A buffer added twice for one event runs twice, and a single removal takes
    // out both entries.
    if (buffer) m_CommandBuffers.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(PassEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    std::erase(m_CommandBuffers, std::pair(event, buffer));
}

void Camera::OnEnable() {
    Active<Camera>::Join(this);
}

void Camera::OnDisable() {
    Active<Camera>::Leave(this);
}

}  // namespace engine
