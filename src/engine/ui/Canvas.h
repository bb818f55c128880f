#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"

namespace engine {

class Camera;
class CanvasPainter;

enum class CanvasMode {
    Overlay,  ///< Drawn over all cameras. World units are screen pixels.
    Camera    ///< Drawn by its camera alone, on a plane in front of it. Without a camera it is an overlay.
};

/// Draws the graphics on and below its node, in hierarchy order. A root canvas sets its node's pose and
/// rectangle so that they fill the screen. One inside another only hides its part while disabled, or lifts it
/// above the rest with `overrideSorting`.
class Canvas final : public Component {
public:
    static void Reflect(Type<Canvas>& type);
    /// The outermost canvas on or above `node`.
    static Ref<Canvas> RootOf(const SceneNode& node);

    Canvas();
    ~Canvas() override;

    CanvasMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(CanvasMode mode);
    /// The root canvas's camera; null for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);
    /// Higher ones are drawn later and touched first.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    /// A nested canvas with this set is drawn after its root's other graphics, and outside their masks.
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }

    bool IsRoot() const { return RootOf(*Node()) == this; }
    /// Screen pixels for one unit of the canvas.
    float ScaleFactor() const;
    /// Places a root canvas now. This also happens when it is enabled, and in each frame's layout stage.
    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode m_RenderMode = CanvasMode::Overlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100.0f;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;

    std::unique_ptr<CanvasPainter> m_Painter;
};

/// Beside a root canvas: decides how many pixels one unit is.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    static void Reflect(Type<CanvasScaler>& type);

    float ScaleFor(Vector2 screenSize) const;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  ///< For ConstantPixelSize.
    Vector2 referenceResolution{1280.0f, 720.0f};
    MatchMode matchMode = MatchMode::Expand;
    float matchWidthOrHeight = 0.0f;  ///< 0 follows the width and 1 the height; for MatchWidthOrHeight.
    float referencePixelsPerUnit =
        100.0f;  ///< Scales the borders of sliced images; 100 leaves them as drawn.
};

/// Beside a canvas: lets its graphics be touched, while enabled.
class GraphicRaycaster final : public Component {};

/// Fades and locks everything on and below its node. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    static void Reflect(Type<CanvasGroup>& type);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    /// False disables the controls below.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    /// False lets touches pass through.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

/// Clips what is below its node to the node's rectangle (on the screen: to the box around it).
class RectMask final : public Component {};

// Screen points are pixels from the bottom left. A null camera stands for an overlay canvas.

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
/// Where the ray through `screenPoint` meets the node's plane, in the node's own space.
std::optional<Vector2> ScreenToLocalPoint(const SceneNode& node, Vector2 screenPoint, const Camera* camera);
/// The box around a node's rectangle on the screen, seen through its own canvas.
Rect ScreenRectOf(const SceneNode& node);

}  // namespace engine
