/*
 * Fits root canvases to the screen or to a camera's view, and converts between world, node and
 * screen positions. FitToScreen takes the pixel size, divides it by ScaleFactor, which asks the
 * scaler beside the root, and writes the node's rectangle and pose. The setters that affect the
 * fit run it again only on a real change. While enabled, a canvas is listed in CanvasSystem and
 * owns a painter. Groups ask that system to refresh the controls when their lock starts or stops
 * counting.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

// At least 1 by 1, since sizes derived from it are divided by and have their logarithm taken.
Vector2 PixelSizeOf(const Camera* camera) {
    return glm::max(Vector2(camera ? camera->PixelSize() : Screen::Size()), 1.0f);
}

}  // namespace

void Canvas::Reflect(Type<Canvas>& type) {
    type.Field("renderMode", &Canvas::m_RenderMode);
    type.Field("worldCamera", &Canvas::m_WorldCamera);
    type.Field("planeDistance", &Canvas::m_PlaneDistance);
    type.Field("sortingOrder", &Canvas::m_SortingOrder);
    type.Field("overrideSorting", &Canvas::m_OverrideSorting);
}

Ref<Canvas> Canvas::RootOf(const SceneNode& node) {
    // Each canvas found replaces the one below it, so the last one left is the outermost.
    Ref<Canvas> root;
    for (const SceneNode* above = &node; above; above = above->Parent()) {
        if (Ref<Canvas> canvas = above->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

void Canvas::SetRenderMode(CanvasMode mode) {
    if (std::exchange(m_RenderMode, mode) != mode) FitToScreen();
}

Ref<Camera> Canvas::WorldCamera() const {
    // The walk starts at this canvas's own node, so there is a root to find.
    const Canvas& root = *RootOf(*Node());
    return root.m_RenderMode == CanvasMode::Camera ? root.m_WorldCamera.Get() : nullptr;
}

void Canvas::SetWorldCamera(Camera* camera) {
    if (std::exchange(m_WorldCamera, camera) != camera) FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    if (std::exchange(m_PlaneDistance, distance) != distance) FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootOf(*Node())->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(PixelSizeOf(WorldCamera())) : 1.0f;
}

// With 1920 by 1080 pixels and a scale factor of 1.5, an overlay is 1280 by 720 units, lies at
// (960, 540) and is scaled by 1080 / 720 = 1.5.
void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    SceneNode& node = *Node();
    const Camera* camera = WorldCamera();
    const Vector2 pixels = PixelSizeOf(camera);
    const Vector2 size = pixels / ScaleFactor();
    RectTransform& rect = node.RequireRect();
    // The position set below is the middle of the view, so the pivot must be the middle of the
    // rectangle.
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(size);

    const float distance = std::max(m_PlaneDistance, 0.01f);
    const Vector3 position = camera ? camera->Node()->Position() + camera->Node()->Forward() * distance
                                    : Vector3(pixels * 0.5f, 0.0f);
    const Quaternion rotation = camera ? camera->Node()->Rotation() : kNoRotation;
    Vector3 scale((camera ? camera->ViewHeightAt(distance) : pixels.y) / size.y);
    // The parent's scale multiplies this one, so it is divided out: 1.5 under a parent scaled by 2
    // becomes 0.75. The floor avoids dividing by a parent scale of 0.
    if (const SceneNode* parent = node.Parent()) scale /= glm::max(glm::abs(parent->LossyScale()), 1e-6f);

    // An unchanged pose is not written, which would make every node below work out its own again.
    if (node.Position() != position) node.SetPosition(position);
    if (node.Rotation() != rotation) node.SetRotation(rotation);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
}

void Canvas::OnEnable() {
    CanvasSystem::Get().canvases.Add(this);
    m_Painter = std::make_unique<CanvasPainter>(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    CanvasSystem::Get().canvases.Remove(this);
    m_Painter.reset();
}

void CanvasScaler::Reflect(Type<CanvasScaler>& type) {
    type.Field("scaleMode", &CanvasScaler::scaleMode);
    type.Field("scaleFactor", &CanvasScaler::scaleFactor);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
    type.Field("matchMode", &CanvasScaler::matchMode);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    type.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 0.01f);
    const Vector2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
    // Expand shows at least the reference size on both axes, Shrink at most: ratios of 1.5 and 1
    // give a scale of 1 and 1.5 respectively.
    if (matchMode == MatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (matchMode == MatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blending logarithms treats double and half as opposites: ratios of 2 and 0.5 at 0.5 give 1,
    // where a plain average gives 1.25.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

void CanvasGroup::Reflect(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    type.Field("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    type.Method("SetAlpha", &CanvasGroup::SetAlpha);
}

void CanvasGroup::SetInteractable(bool on) {
    // A group that is not active has no say yet; if it is locked, OnEnable refreshes later.
    if (std::exchange(m_Interactable, on) != on && IsActiveAndEnabled())
        CanvasSystem::Get().RefreshControls();
}

void CanvasGroup::OnEnable() {
    if (!m_Interactable) CanvasSystem::Get().RefreshControls();
}

void CanvasGroup::OnDisable() {
    if (!m_Interactable) CanvasSystem::Get().RefreshControls();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreen(world) : world;
}

std::optional<Vector2> ScreenToLocalPoint(const SceneNode& node, Vector2 screenPoint, const Camera* camera) {
    return Unproject(WorldToPixels(camera) * node.LocalToWorld(), screenPoint);
}

Rect ScreenRectOf(const SceneNode& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    const Ref<RectTransform> rect = node.GetRect();
    return ProjectRect(WorldToPixels(canvas ? canvas->WorldCamera().Get() : nullptr) * node.LocalToWorld(),
                       rect ? rect->LocalRect() : Rect());
}

}  // namespace engine
