/*
 * Looks after two cameras. The proxy step puts the fixed settings on the one beside this
 * component, while OnUpdate adapts the view of targetCamera, if one is set, to the screen's shape.
 * The way to the layer's canvas leads through the QelUISetHelper on the parent node.
 */
#include "ui2d/layers/QelCanvasCameraHelper.h"

#include "ui2d/layers/CachedComponent.h"
#include "ui2d/layers/QelUISetHelper.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr float kFieldOfView = 60.0f;
constexpr float kTanHalfFieldOfView = 0.57735026f;

}  // namespace

void QelCanvasCameraHelper::Reflect(Type<QelCanvasCameraHelper>& type) {
    type.Base<FixedCameraSettings>();
    type.Field("aspectVec", &QelCanvasCameraHelper::aspectVec);
    type.Field("targetCamera", &QelCanvasCameraHelper::targetCamera);
}

void QelCanvasCameraHelper::ProxyUpdate() {
    if (Camera* camera = RefCamera()) ApplyTo(*camera, DefaultCameraPosition);
}

void QelCanvasCameraHelper::OnUpdate() {
    if (!targetCamera) return;
    const float design = aspectVec.x / aspectVec.y;
    const float aspect = targetCamera->Aspect();
    // With the default 1280 x 720, a 4:3 screen gives 2 * atan(1.778 * 0.57735 / 1.333), about
    // 75.2 degrees, which keeps the width seen at 60 degrees on 16:9.
    targetCamera->SetFieldOfView(aspect < design
                                     ? glm::degrees(2.0f * std::atan(design * kTanHalfFieldOfView / aspect))
                                     : kFieldOfView);
}

Ref<Camera> QelCanvasCameraHelper::RefCamera() const {
    return CachedComponent(m_Camera, Node());
}

Ref<SceneNode> QelCanvasCameraHelper::RefCameraTrans() const {
    return RefCamera() ? Node() : nullptr;
}

Ref<QelUISetHelper> QelCanvasCameraHelper::RefUISetHelper() const {
    return CachedComponent(m_UISetHelper, Node()->Parent());
}

Ref<QelCanvasHelper> QelCanvasCameraHelper::RefCanvasHelper() const {
    // The call fills m_UISetHelper, so it must come before the member is read.
    return RefUISetHelper() ? m_UISetHelper->UISetCanvas : nullptr;
}

void QelCanvasCameraHelper::AddCommandBuffer(PassEvent CamEvent, std::shared_ptr<CommandBuffer> ComBuff) {
    RefCamera()->AddCommandBuffer(CamEvent, std::move(ComBuff));
}

void QelCanvasCameraHelper::RemoveCommandBuffer(PassEvent CamEvent,
                                                const std::shared_ptr<CommandBuffer>& ComBuff) {
    RefCamera()->RemoveCommandBuffer(CamEvent, ComBuff);
}

}  // namespace QelEngineBase
