#pragma once

#include "core/time/LerpBase.h"
#include "core/time/SpeedSetterListMgr.h"
#include "engine/scene/Component.h"
#include "presentation/rig/ShakeObject.h"

namespace engine {
class Animator;
class AnimatorOverrideController;
}  // namespace engine

class CameraListMgr;

/// A rig for one camera node: it follows an object at an offset, zooms to another and back, shakes, or hands
/// over to an animator. It mixes local and world positions, so keep the parents of the camera and of what it
/// follows at the origin.
class CameraMgr : public engine::Component, public ISpeedSetter {
public:
    enum class CAMERA_STATE {
        CAMERA_STATE_ATTACH,
        CAMERA_STATE_FREE,
        CAMERA_STATE_ANIME,  ///< Nothing leaves it.
        CAMERA_STATE_ZOOM,
        CAMERA_STATE_ZOOM_RETURN,
        CAMERA_STATE_SHAKE
    };
    using OnCompleate = std::function<void()>;
    using Vector3 = engine::Vector3;

    static constexpr SpeedSetterListMgr::GROUP SPEED_GROUP = SpeedSetterListMgr::GROUP::UI;

    static void Reflect(engine::Type<CameraMgr>& type);

    const std::string& CameraListKey() const { return m_CameraListKey; }
    /// A rig that woke without a key registers once it has one.
    void SetCameraListKey(std::string key) { m_CameraListKey = std::move(key); }
    engine::Ref<engine::SceneNode> CameraObject() const { return m_CameraObject; }
    void SetCameraObject(engine::SceneNode* camera) { m_CameraObject = camera; }
    /// The point in the world that the camera looks at.
    Vector3 ViewPosition() const { return m_ViewPosition; }
    bool IsEntrustCamera() const { return m_CameraState != CAMERA_STATE::CAMERA_STATE_ATTACH; }

    /// Of the camera's node, or without one of the rig's.
    void SetActive(bool Active);
    void CameraReset();
    /// Leaves the speed group.
    void Release() { SpeedSetterListMgr::RemoveSpeedSetter(SPEED_GROUP, this); }

    void SetChangeAttachObject(engine::SceneNode* Object) { m_AttachObject = Object; }
    void SetChangeAttachObject(engine::SceneNode* Object, Vector3 DefaultPos);
    void SetChangeAttachObject(engine::SceneNode* Object, Vector3 DefaultPos, Vector3 ViewPos);
    /// Swings the camera about what it follows, in degrees.
    void CameraSlideRotate(float Angle);
    /// Puts the camera behind what it follows, as seen from the target.
    void ObjectFowardCameraRotate(Vector3 Target);
    void ObjectFowardCameraRotate(const engine::SceneNode& Target) {
        ObjectFowardCameraRotate(Target.LocalPosition());
    }

    /// These two start only while the camera follows, and it stays zoomed until ZoomReset.
    void AttachObjectZoom(Vector3 EndPos, Vector3 ViewPos, float Time, OnCompleate CompleteFunc = {});
    void ObjectZoom(engine::SceneNode* Object, Vector3 DefaultPos, Vector3 ViewPos, float Time,
                    OnCompleate CompleteFunc = {});
    void ZoomReset(float Time, OnCompleate CompleteFunc = {});

    void ShakeCamera(float ShakeTime, float ShakePower = 1.0f, int ShakeCount = 10,
                     float Randomness = 90.0f) {
        m_ShakeObject.StartShake(ShakeTime, ShakePower, ShakeCount, Randomness);
    }

    /// A negative speed is refused.
    void SetSpeed(float speed) override;
    void SetEnableAnimator(bool enable);
    /// Plays the state `Process`; with a first parameter other than 0, by a cross-fade.
    void PlayAnim(std::string_view Process, const std::vector<int>& Params = {});
    /// Pauses, or goes on.
    void PauseAnim(std::string_view Process = {}, const std::vector<int>& Params = {});
    /// The path is in the resource folder.
    void ChangeAnimClip(std::string_view _beforeClipName, std::string_view _newClipPath);

    /// Not of unit length.
    Vector3 GetCameraXZFoward() const;
    static engine::Quaternion Vector3ToQuaternion(Vector3 Vec) { return engine::FromEuler(Vec); }
    /// The offset, turned to the side of the target where the camera is.
    static Vector3 GetMoveTarget(Vector3 CameraPos, Vector3 TargetObjectPos, Vector3 Offset);
    /// The view vector, turned to point from the target away from the camera.
    static Vector3 GetViewFoward(Vector3 CameraPos, Vector3 TargetPos, Vector3 ViewVector);

protected:
    virtual void AttachCameraUpdate();
    virtual void FreeCameraUpdate() {}
    virtual void DirectionCameraUpdate();
    virtual void AnimationCameraUpdate();

    void OnWake() override;
    void OnStart() override { CameraReset(); }
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine LinkToList();
    bool HasAnimator() const;
    void CameraPositionUpdate();
    void StartMoves(Vector3 cameraEnd, Vector3 viewEnd, float seconds);
    void UpdateZoom();
    void UpdateZoomReturn();
    void CallCompleateFunc() const;
    void ShakeAndLook();

    CAMERA_STATE m_CameraState = CAMERA_STATE::CAMERA_STATE_ATTACH;
    std::string m_CameraListKey;
    engine::Ref<engine::SceneNode> m_CameraObject;
    engine::Ref<engine::SceneNode> m_DefaultAttachObject;
    engine::Ref<engine::SceneNode> m_AttachObject;
    Vector3 m_AttachObjectPosition{0.0f};
    Vector3 m_DefAttachObjectOffsetPosition{0.0f};  ///< The offset of the last change of what it follows.
    Vector3 m_AttachObjectOffsetPosition{0.0f};
    Vector3 m_DefaultAttachObjectViewPosition{0.0f};
    Vector3 m_AttachObjectViewPosition{0.0f};  ///< The view vector.
    Vector3 m_ViewPosition{0.0f};
    engine::Ref<engine::Animator> m_cache_Animator;
    Vector3 m_DefaultPosition{0.0f};  ///< An offset; without an object to follow, the camera's own position.
    Vector3 m_DefaultRotation{0.0f};
    Vector3 m_DefaultScale{1.0f};
    engine::Ref<CameraListMgr> m_CameraListMgrObject;

    LerpVector3 m_PositionLerpVector3;  ///< On the flow layer's time, and m_ViewTween on the engine's.
    engine::Tween m_ViewTween;
    ShakeObject m_ShakeObject;
    std::shared_ptr<engine::AnimatorOverrideController> m_OrAnim;
    Vector3 m_OldAttachObjectOffsetPosition{0.0f};
    Vector3 m_OldViewPosition{0.0f};
    OnCompleate m_OnCompleateFunc;
    bool m_IsPause = false;
    float m_Speed = 1.0f;
};
