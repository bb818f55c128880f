#pragma once

#include "core/agent/QelBaseAgent.h"

namespace engine {
class Camera;
}

namespace QelEngineBase {

enum class QelCameraClearFlags { Skybox = 1, SolidColor, DepthOnly, DontClear };

/// The settings that a helper keeps a camera at.
struct FixedCameraSettings {
    static void Reflect(engine::Type<FixedCameraSettings>& type);

    /// Also switches occlusion culling, antialiasing and high dynamic range off.
    void ApplyTo(engine::Camera& camera, engine::Vector3 defaultPosition) const;

    bool fixedDefaultCameraPosition;
    QelCameraClearFlags clearFlags;
    float nearClipPlane;
    float farClipPlane;
    engine::Color backgroundColor{0.0f, 1.0f, 0.0f, 1.0f};
};

/// Puts its settings back on the camera beside it in every frame.
class QelCameraHelper : public QelBaseAgent, public FixedCameraSettings {
public:
    using QelCameraClearFlags = QelEngineBase::QelCameraClearFlags;

    static constexpr engine::Vector3 DefaultCameraPosition{0.0f, 0.0f, -1.0f};

    static void Reflect(engine::Type<QelCameraHelper>& type);

    QelCameraHelper() : FixedCameraSettings{false, QelCameraClearFlags::SolidColor, 0.1f, 35.0f} {}

    engine::Ref<engine::Camera> RefCamera() const;

protected:
    void OnUpdate() override;

private:
    mutable engine::Ref<engine::Camera> m_Camera;
};

}  // namespace QelEngineBase
