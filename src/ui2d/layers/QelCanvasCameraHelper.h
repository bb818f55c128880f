#pragma once

#include "core/agent/QelProxyAgent.h"
#include "engine/render/Camera.h"
#include "ui2d/layers/QelCameraHelper.h"

namespace QelEngineBase {

class QelCanvasHelper;
class QelUISetHelper;

/// Puts its settings back on a screen layer's camera in every frame.
class QelCanvasCameraHelper : public QelProxyAgent, public FixedCameraSettings {
public:
    using QelCameraClearFlags = QelEngineBase::QelCameraClearFlags;

    static constexpr engine::Vector3 DefaultCameraPosition{0.0f, 0.0f, -100.0f};

    static void Reflect(engine::Type<QelCanvasCameraHelper>& type);

    QelCanvasCameraHelper() : FixedCameraSettings{true, QelCameraClearFlags::DontClear, 1.0f, 200.0f} {}

    GROUP GetProxyGroup() const override { return GROUP::UISET_CAMERA; }
    void ProxyUpdate() override;

    engine::Ref<engine::Camera> RefCamera() const;
    engine::Ref<engine::SceneNode> RefCameraTrans() const;
    engine::Ref<QelUISetHelper> RefUISetHelper() const;
    engine::Ref<QelCanvasHelper> RefCanvasHelper() const;

    void AddCommandBuffer(engine::PassEvent CamEvent, std::shared_ptr<engine::CommandBuffer> ComBuff);
    void RemoveCommandBuffer(engine::PassEvent CamEvent,
                             const std::shared_ptr<engine::CommandBuffer>& ComBuff);

    /// On a screen narrower than `aspectVec`, this camera's view is widened until it shows as much across.
    engine::Ref<engine::Camera> targetCamera;
    engine::Vector2 aspectVec{1280.0f, 720.0f};

private:
    void OnUpdate() override;

    mutable engine::Ref<engine::Camera> m_Camera;
    mutable engine::Ref<QelUISetHelper> m_UISetHelper;
};

}  // namespace QelEngineBase
