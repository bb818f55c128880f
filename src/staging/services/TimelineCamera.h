#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {
class Animator;
class AnimatorController;
class Camera;
class RenderTexture;
}  // namespace engine

namespace Misc {
class MayaCameraConverter;
class ShakeParam;
}  // namespace Misc

class TimelineMain;

/// One of the sequencer's camera rigs: a root that clips place, an animated camera below it, and beside that
/// a node that mirrors the camera's pose without its scale, which carries the field of view.
class TimelineCamera {
public:
    enum class BasePosition {
        Enshutsu,  ///< Relative to the stage base point.
        World
    };

    explicit TimelineCamera(const TimelineMain& main) : m_Main(main) {}

    /// Leaves the rig switched off.
    void Init(engine::SceneNode* playBase, int index);
    void End() { m_TimelineCameraObject = nullptr; }
    void Update(float delta);
    /// Undoes what a sequence did.
    void ClearData();
    void On();
    void Off();

    void SetTargetTexture(std::shared_ptr<engine::RenderTexture> texture);
    /// Takes the other's target texture and viewport.
    void ApplySetting(const engine::Camera* camera);

    /// May be null.
    void SetAnimation(std::shared_ptr<engine::AnimatorController> controller);
    void PlayAnimationName(std::string_view animName);
    /// Holds the pose until the next play.
    void StopAnimation();
    void Pause(bool isPause);

    // The rig's root. Rotations are Euler angles.

    void SetWorldPos(engine::Vector3 pos, BasePosition basePosition);
    engine::Vector3 GetWorldPos() const { return m_TimelineCameraObject->Position(); }
    void SetLocalPos(engine::Vector3 pos) { m_TimelineCameraObject->SetLocalPosition(pos); }
    engine::Vector3 GetLocalPos() const { return m_TimelineCameraObject->LocalPosition(); }
    void SetWorldRot(engine::Vector3 rot) { m_TimelineCameraObject->SetEuler(rot); }
    void SetLocalRot(engine::Vector3 rot) { m_TimelineCameraObject->SetLocalEuler(rot); }

    /// "SceneCameraTransform".
    engine::Ref<engine::SceneNode> GetCameraAttachObject() const { return m_CamPosObject; }
    /// "SceneCamera".
    engine::Ref<engine::SceneNode> GetCameraAnimObject() const { return m_CamAnimObject; }

    /// Runs the preset until it is stopped.
    void StartShake(const std::string& paramName);
    void StopShake(float fadeTime);

private:
    engine::Ref<engine::Camera> FindCamera() const;
    bool CanAnimate() const;
    void ResetCamAnimObject();

    const TimelineMain& m_Main;
    engine::Ref<engine::SceneNode> m_TimelineCameraObject;
    engine::Ref<engine::SceneNode> m_CamAnimObject;
    engine::Ref<engine::SceneNode> m_CamPosObject;
    engine::Ref<engine::Animator> m_CameraAnimator;  ///< Disabled, and advanced by hand.
    float m_CameraFieldOfView = 0.0f;                ///< These four are the authored values.
    float m_CameraNear = 0.0f;
    float m_CameraFar = 0.0f;
    float m_CameraDepth = 0.0f;
    engine::Ref<Misc::ShakeParam> m_ShakeParam;
    engine::Ref<Misc::MayaCameraConverter> m_MayaCameraConverter;
};
