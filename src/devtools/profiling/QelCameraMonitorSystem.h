#pragma once

#include <array>

#include "core/agent/QelSingletonAgent.h"

namespace engine {
class RawImage;
class RenderTexture;
}  // namespace engine

namespace QelEngineBase {

/// Shows small live pictures of cameras below its node. It exists only where a scene places it.
class QelCameraMonitorSystem : public QelSingletonAgent<QelCameraMonitorSystem> {
public:
    static void OnBeforeSceneLoadRuntimeMethod() {}

    /// A target for one camera's picture of this frame. All but the frame's last are shown in the next.
    engine::RenderTexture& GetTemporary();

private:
    void OnUpdate() override;
    void OnDestroy() override { m_CameraTextureBuffer = {}; }

    std::array<std::vector<std::shared_ptr<engine::RenderTexture>>, 2> m_CameraTextureBuffer;
    int m_BufferIndex = 0;  ///< The list that this frame fills.
    std::vector<engine::Ref<engine::RawImage>> m_MonitorImage;
};

}  // namespace QelEngineBase
