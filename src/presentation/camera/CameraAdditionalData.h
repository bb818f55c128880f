#pragma once

#include "core/agent/QelBaseAgent.h"

namespace engine {
class Camera;
}

/// Marks an ordinary camera, which gives way to script cameras.
class GameCameraAdditionalData : public QelEngineBase::QelBaseAgent {
public:
    static void Reflect(engine::Type<GameCameraAdditionalData>& type);

    /// True for the first camera in, and for the last one out.
    static bool IncRef(const engine::Ref<engine::Camera>& Camera);
    static bool DecRef(const engine::Ref<engine::Camera>& Camera);
    static const std::vector<engine::Ref<engine::Camera>>& GetGameCameraList();

private:
    void OnEnable() override;
    void OnDisable() override { DecRef(m_Camera); }

    engine::Ref<engine::Camera> m_Camera;
};

/// Marks a camera that a script drives. The first to be enabled switches the game cameras off; the last to be
/// disabled switches them on again, and hands them its view.
class ScriptCameraAdditionalData : public QelEngineBase::QelBaseAgent {
public:
    static void Reflect(engine::Type<ScriptCameraAdditionalData>& type);

    /// True for the first camera in, and for the last one out.
    static bool IncRef(const engine::Ref<engine::Camera>& Camera);
    static bool DecRef(const engine::Ref<engine::Camera>& Camera);

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Camera> m_Camera;
};
