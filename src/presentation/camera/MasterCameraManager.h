#pragma once

#include "core/agent/QelSingletonAgent.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "presentation/camera/ICameraObject.h"

namespace engine {
class ParentConstraint;
}

/// Sits beside the master camera, and tells the manager when that goes.
class MasterCamera : public QelEngineBase::QelBaseAgent {
public:
    void Dispose();

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<MasterCameraManager> m_Master;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Owns the base camera that the screens' overlay cameras are stacked on. In its first frame it parks the
/// camera far from every stage and hides it.
class MasterCameraManager : public QelEngineBase::QelSingletonAgent<MasterCameraManager> {
public:
    /// Without _XYZ, the camera keeps its z.
    enum class SHAKE_PRISET { SMALL, SMALL_XYZ, MIDDLE, MIDDLE_XYZ, LERGE, LERGE_XYZ };

    static void Reflect(engine::Type<MasterCameraManager>& type);
    static void OnBeforeSceneLoadRuntimeMethod() {
        InitializeOnBeforeSceneLoad("System/Templates/MasterCameraManager");
    }

    void Setup();
    const engine::Ref<engine::Camera>& GetCamera() const { return m_MasterCamera; }
    /// These three are null before Setup.
    const engine::Ref<engine::SceneNode>& CameraObjBase() const { return m_MasterCameraObjBase; }
    const engine::Ref<engine::SceneNode>& CameraRefTransform() const { return m_MasterCameraObjBase; }
    const engine::Ref<engine::ParentConstraint>& CameraRefConstraint() const {
        return m_MasterCameraConstraint;
    }

    /// Added to the camera's position in every frame in which it stands on a stage, a node named "...STG...".
    engine::Vector3 OffsetPos() const { return m_OffestPosition; }
    void SetOffsetPos(engine::Vector3 offset) { m_OffestPosition = offset; }

    /// Shows or hides the camera. Ignored before Setup and during the shutdown.
    void SetActive(bool Flag);

    /// The camera follows the other while its constraint is active, which this call does not see to.
    void SetConstraintSource(engine::Camera* ConstraintCamera);
    void RemoveConstraintSource();

    /// The latest owner drives the camera, which is hidden when the last one leaves.
    void Register(ICameraObject& Owner);
    void Unregister(ICameraObject& Owner);

    /// Replaces a shake that is running. The camera ends up where it stood.
    void ShakeCamera(SHAKE_PRISET shakeState);
    void StopShake();

    void OnDestroyMasterCamera();

    engine::Ref<engine::Camera> m_MasterCamera;

private:
    friend class CameraControlNode;

    void OnStart() override { Setup(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    engine::Routine Shake();
    void EndShake();

    engine::Ref<engine::SceneNode> m_MasterCameraObjBase;
    engine::Ref<MasterCamera> m_MasterCameraComp;
    engine::Ref<engine::SceneNode> m_ParentTransform;  ///< What m_UseMasterCameraOffset was decided by.
    engine::Ref<engine::ParentConstraint> m_MasterCameraConstraint;
    bool m_MasterCameraVisibility = false;  ///< As last set.
    bool m_UseMasterCameraOffset = false;
    engine::Ref<engine::Camera> m_ConstraintCamera;
    std::list<CameraControlNode*> m_ControlStack;
    std::vector<engine::Ref<engine::SceneNode>> m_DebugSceneNode;  ///< The owners, to look at in a debugger.
    engine::Vector3 m_OffestPosition{0.0f};

    SHAKE_PRISET m_ShakePriset = SHAKE_PRISET::SMALL;
    bool m_IsShakeCamera = false;
    engine::Vector3 m_ShakePos{0.0f};
    engine::Routine m_ShakeCoroutine;
    engine::Vector3 m_OriginalPos{0.0f};
    engine::Random m_Random;
};
