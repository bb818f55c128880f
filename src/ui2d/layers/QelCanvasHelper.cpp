/*
 * Ties a canvas to the camera of its own layer and sets how it scales. Each proxy step calls
 * FixedSetting and then EditableSetting, which derived canvases may replace separately.
 * FollowCamera finds the camera through the parent's QelUISetHelper and takes over its distance
 * and depth, while FixScaler asks QelEngineCore how the screen is fitted. Of the public fields,
 * renderMode and referencePixelsPerUnit are inputs; the others record what was applied.
 */
#include "ui2d/layers/QelCanvasHelper.h"

#include "core/system/QelEngineCore.h"
#include "ui2d/layers/CachedComponent.h"
#include "ui2d/layers/QelUISetHelper.h"

using namespace engine;

namespace QelEngineBase {

float QelCanvasUtill::Get16_9UnderScale() {
    return QelEngineCore::I()->Screen().OverflowWidthRate();
}

void QelCanvasHelper::Reflect(Type<QelCanvasHelper>& type) {
    type.Field("renderMode", &QelCanvasHelper::renderMode);
    type.Field("referencePixelsPerUnit", &QelCanvasHelper::referencePixelsPerUnit);
}

void QelCanvasHelper::ProxyUpdate() {
    FixedSetting();
    EditableSetting();
}

void QelCanvasHelper::FixedSetting() {
    FollowCamera();
    FixScaler({QelCanvasUtill::WINDOW_W, QelCanvasUtill::WINDOW_H});
}

void QelCanvasHelper::EditableSetting() {
    RefCanvasScaler()->referencePixelsPerUnit = referencePixelsPerUnit;
}

void QelCanvasHelper::FollowCamera() {
    Canvas& canvas = *RefCanvas();
    if (canvas.RenderMode() != renderMode) canvas.SetRenderMode(renderMode);
    Camera* const camera = RefCanvasCameraHelper() ? RefCanvasCameraHelper()->RefCamera().Get() : nullptr;
    // A layer without a camera still gets its render mode, but keeps its world camera, plane
    // distance and sorting order.
    if (!camera) return;
    if (canvas.WorldCamera() != camera) canvas.SetWorldCamera(camera);
    // A camera at local z -100 gives a distance of 100.
    planeDistance = -camera->Node()->LocalPosition().z;
    if (canvas.PlaneDistance() != planeDistance) canvas.SetPlaneDistance(planeDistance);
    // The fraction is cut off, so depths 50.2 and 50.7 both sort as 50.
    canvas.SetSortingOrder(static_cast<int>(camera->Depth()));
}

void QelCanvasHelper::FixScaler(Vector2 resolution, std::optional<float> match) {
    CanvasScaler& scaler = *RefCanvasScaler();
    scaler.scaleMode = uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The screen's fit comes from the core; until that exists, resolution and match keep their
    // former values.
    if (!QelEngineCore::IsExists()) return;
    const bool fitsHeight = QelEngineCore::I()->Screen().ScreenFit() == QelScreen::SCREEN_FIT::HEIGHT;
    scaler.referenceResolution = referenceResolution = resolution;
    scaler.matchMode = screenMatchMode = CanvasScaler::MatchMode::Expand;
    scaler.matchWidthOrHeight = matchWidthOrHeight = match.value_or(fitsHeight ? 1.0f : 0.0f);
}

Ref<Canvas> QelCanvasHelper::RefCanvas() const {
    return CachedComponent(m_Canvas, Node());
}

Ref<CanvasScaler> QelCanvasHelper::RefCanvasScaler() const {
    return CachedComponent(m_CanvasScaler, Node());
}

Ref<GraphicRaycaster> QelCanvasHelper::RefGraphicRaycaster() const {
    return CachedComponent(m_GraphicRaycaster, Node());
}

Ref<QelUISetHelper> QelCanvasHelper::RefUISetHelper() const {
    return CachedComponent(m_UISetHelper, Node()->Parent());
}

Ref<QelCanvasCameraHelper> QelCanvasHelper::RefCanvasCameraHelper() const {
    return RefUISetHelper() ? m_UISetHelper->UISetCamera : nullptr;
}

Vector3 QelCanvasHelper::GetPositionInCanvas(const SceneNode& PartsObj) const {
    return Node()->InverseTransformPoint(PartsObj.Position());
}

Vector3 QelCanvasHelper::CalcPositionInWorld(Vector3 Pos_l) const {
    return Node()->TransformPoint(Pos_l);
}

}  // namespace QelEngineBase
