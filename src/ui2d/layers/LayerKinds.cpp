/*
 * Refines the shared camera and canvas steps for each kind of layer; a field that the base step
 * applies takes effect at once if set before it, and in the next step if set after it.
 */
#include "ui2d/layers/LayerKinds.h"

using engine::CanvasMode;

void LayerCamera::ProxyUpdate() {
    QelCanvasCameraHelper::ProxyUpdate();
    FixedSettingLocal();
    EditableSettingLocal();
}

void LayerCamera::FixedSettingLocal() {
    depth = m_LayerDepth;
    if (engine::Camera* camera = RefCamera()) camera->SetDepth(static_cast<float>(depth));
}

void ClearingCamera::ProxyUpdate() {
    // Set ahead of the base step, whose ApplyTo passes clearFlags to the camera.
    clearFlags = UIClearDepthOnly ? QelCameraClearFlags::DepthOnly : QelCameraClearFlags::SolidColor;
    LayerCamera::ProxyUpdate();
}

void ModelCamera::FixedSettingLocal() {
    LayerCamera::FixedSettingLocal();
    nearClipPlane = 0.1f;
    fixedDefaultCameraPosition = false;
}

void LayerCanvas::ProxyUpdate() {
    QelCanvasHelper::ProxyUpdate();
    FixedSettingLocal();
    EditableSettingLocal();
}

void LayerCanvas::FixedSettingLocal() {
    canvasLayer = kUiLayer;
    Node()->SetLayer(canvasLayer);
}

void CameraBoundCanvas::FixedSettingLocal() {
    LayerCanvas::FixedSettingLocal();
    // FollowCamera has already run in this step, so a mode changed elsewhere is put right on the
    // canvas one step later.
    renderMode = CanvasMode::Camera;
}

void WideCanvas::FixedSetting() {
    renderMode = CanvasMode::Camera;
    FollowCamera();
    FixScaler({1560.0f, 720.0f}, 1.0f);
}

void MaskCanvas::FixedSetting() {
    renderMode = CanvasMode::Camera;
    FollowCamera();
}
