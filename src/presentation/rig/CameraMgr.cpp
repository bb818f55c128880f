/*
 * Moves a camera object once per late update, in a way chosen by the current state: following a
 * target, zooming to or from one, or leaving the pose to an animator. Following and zooming share
 * an offset from the target and a view point, and after either of them the shake is added and the
 * camera is turned to that point. ObjectZoom saves the offset and view point that ZoomReset later
 * returns to, and a finished return goes back to following. The rig registers itself in the camera
 * list as soon as the list exists.
 */
#include "presentation/rig/CameraMgr.h"

#include "content/QelLoadAssets.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "presentation/rig/CameraListMgr.h"

using namespace engine;
using enum CameraMgr::CAMERA_STATE;

namespace {

constexpr float kCrossFade = 0.1f;    ///< Of the length of the state that is left.
constexpr float kSamePlace = 1e-10f;  ///< A squared distance.

Vector3 Flat(Vector3 vector) {
    return {vector.x, 0.0f, vector.z};
}

/// Turns `vector` all the way to the level part of `direction`, and then gives it that height.
Vector3 TurnedTo(Vector3 vector, Vector3 direction, float height) {
    // Larger than any angle between two vectors, so the turn is completed in a single step.
    constexpr float kAllTheWay = 500.0f;
    const Vector3 turned = RotateTowards(vector, Flat(Normalized(direction)), kAllTheWay);
    return {turned.x, height, turned.z};
}

}  // namespace

void CameraMgr::Reflect(Type<CameraMgr>& type) {
    type.Field("m_CameraState", &CameraMgr::m_CameraState);
    type.Field("m_CameraListKey", &CameraMgr::m_CameraListKey);
    type.Field("m_CameraObject", &CameraMgr::m_CameraObject);
    type.Field("m_DefaultAttachObject", &CameraMgr::m_DefaultAttachObject);
    type.Field("m_DefaultAttachObjectViewPosition", &CameraMgr::m_DefaultAttachObjectViewPosition);
    type.Field("m_DefaultPosition", &CameraMgr::m_DefaultPosition);
    type.Field("m_DefaultRotation", &CameraMgr::m_DefaultRotation);
    type.Field("m_DefaultScale", &CameraMgr::m_DefaultScale);
}

// Life

void CameraMgr::OnWake() {
    m_AttachObject = m_DefaultAttachObject;
    // A routine, because the list or the key may not be there yet when this rig wakes.
    StartRoutine(LinkToList());
    m_cache_Animator = Node()->GetComponentInChildren<Animator>();
    if (!m_cache_Animator) Log::Info("Animator Null");
    SpeedSetterListMgr::AddSpeedSetter(SPEED_GROUP, this);
}

Routine CameraMgr::LinkToList() {
    while (m_CameraListKey.empty() || !CameraListMgr::IsExists()) co_yield NextFrame{};
    // Kept for OnDestroy, which can then tell whether the rig ever reached the list, and whether
    // the list is still there.
    m_CameraListMgrObject = CameraListMgr::I();
    m_CameraListMgrObject->AddCameraMgr(m_CameraListKey, this);
}

void CameraMgr::OnDestroy() {
    // The tween's setter writes to this object, so it must not outlive it.
    m_ViewTween.Kill();
    Release();
    if (!m_CameraListMgrObject) return;
    // A second rig with a key in use was refused by the list, and must not take the first one's
    // entry with it. A null holder means that the entry has no live rig, so it is removed too.
    const CameraMgr* holder = m_CameraListMgrObject->GetCameraMgr(m_CameraListKey);
    if (!holder || holder == this) m_CameraListMgrObject->RemoveCameraMgr(m_CameraListKey);
}

// Switches the camera object if there is one, and otherwise the rig's own node.
void CameraMgr::SetActive(bool Active) {
    (m_CameraObject ? m_CameraObject.Get() : Node())->SetActive(Active);
}

void CameraMgr::CameraReset() {
    m_IsPause = false;
    // The default position counts from the target: a default of (0, 2, -6) and a target at (10, 0,
    // 5) put the camera at (10, 2, -1). Without a target it is used as it stands. The state is not
    // changed.
    Vector3 position = m_DefaultPosition;
    if (m_AttachObject) {
        SetChangeAttachObject(m_AttachObject, m_DefaultPosition, m_DefaultAttachObjectViewPosition);
        m_AttachObjectPosition = m_AttachObject->Position();
        position += m_AttachObjectPosition;
    }
    if (!m_CameraObject) return;
    m_CameraObject->SetLocalPosition(position);
    m_CameraObject->SetLocalEuler(m_DefaultRotation);
    m_CameraObject->SetLocalScale(m_DefaultScale);
}

void CameraMgr::OnLateUpdate() {
    if (!m_CameraObject) return;
    switch (m_CameraState) {
        case CAMERA_STATE_ATTACH: AttachCameraUpdate(); break;
        case CAMERA_STATE_FREE: FreeCameraUpdate(); break;
        // Returns without the shake and the look, which would overwrite the pose that the
        // animation gives.
        case CAMERA_STATE_ANIME: return AnimationCameraUpdate();
        case CAMERA_STATE_ZOOM: UpdateZoom(); break;
        case CAMERA_STATE_ZOOM_RETURN: UpdateZoomReturn(); break;
        // Nothing moves the camera here, but the shake and the look below still apply.
        case CAMERA_STATE_SHAKE: break;
        default: return Log::Warning("意図しない状態になっています。");
    }
    ShakeAndLook();
}

void CameraMgr::ShakeAndLook() {
    if (m_ShakeObject.IsShakeing()) {
        // Camera and view point get the same offset, so the picture shifts without turning.
        // CameraPositionUpdate sets both afresh, so offsets do not add up while following.
        const Vector3 offset = m_ShakeObject.GetShakeOffset();
        m_CameraObject->SetLocalPosition(m_CameraObject->LocalPosition() + offset);
        m_ViewPosition += offset;
    }
    m_CameraObject->LookAt(m_ViewPosition);
}

// Following

Vector3 CameraMgr::GetMoveTarget(Vector3 CameraPos, Vector3 TargetObjectPos, Vector3 Offset) {
    // Gives the offset from the target that keeps its level distance and height but lies on the
    // camera's present side. With the target at the origin, a camera at (8, 3, 0) and an offset of
    // (0, 1, -2), it is (2, 1, 0).
    return TurnedTo(Flat(Offset), CameraPos - TargetObjectPos, Offset.y);
}

Vector3 CameraMgr::GetViewFoward(Vector3 CameraPos, Vector3 TargetPos, Vector3 ViewVector) {
    return TurnedTo(ViewVector, TargetPos - CameraPos, ViewVector.y);
}

Vector3 CameraMgr::GetCameraXZFoward() const {
    return Flat(m_CameraObject->Forward());
}

void CameraMgr::SetChangeAttachObject(SceneNode* Object, Vector3 DefaultPos) {
    // The view vector stays as it was; the overload with ViewPos replaces it too.
    m_AttachObject = Object;
    m_AttachObjectOffsetPosition = m_DefAttachObjectOffsetPosition = DefaultPos;
}

void CameraMgr::SetChangeAttachObject(SceneNode* Object, Vector3 DefaultPos, Vector3 ViewPos) {
    SetChangeAttachObject(Object, DefaultPos);
    m_AttachObjectViewPosition = ViewPos;
}

void CameraMgr::AttachCameraUpdate() {
    if (!m_AttachObject) return;
    // A target that is itself a rig leads this one: the camera rests at its parent's origin and
    // looks at the leader's view point.
    const Ref<CameraMgr> leader = m_AttachObject->GetComponent<CameraMgr>();
    if (!leader) return CameraPositionUpdate();
    m_CameraObject->SetLocalPosition(Vector3(0.0f));
    m_ViewPosition = leader->ViewPosition();
}

void CameraMgr::CameraPositionUpdate() {
    m_AttachObjectPosition = m_AttachObject->LocalPosition();
    const Vector3 camera = m_AttachObjectPosition + m_AttachObjectOffsetPosition;
    m_CameraObject->SetLocalPosition(camera);
    // The view vector is turned to point from the camera past the target. With the target at the
    // origin, an offset of (0, 2, -6) and a view vector of (3, 0, 0), the point is (0, 0, 3).
    m_ViewPosition =
        m_AttachObjectPosition + GetViewFoward(camera, m_AttachObjectPosition, m_AttachObjectViewPosition);
}

void CameraMgr::CameraSlideRotate(float Angle) {
    if (IsEntrustCamera() || !m_AttachObject) return;
    // Turns the offset about the vertical, keeping height and distance: 180 degrees make (0, 2,
    // -6) into (0, 2, 6). The camera moves at the next following update.
    m_AttachObjectOffsetPosition = AngleAxis(Angle, kUp) * m_AttachObjectOffsetPosition;
}

void CameraMgr::ObjectFowardCameraRotate(Vector3 Target) {
    if (!m_AttachObject) return m_CameraObject->LookAt(Target);
    // Puts the camera on the far side of the object from Target, so that it looks across the
    // object towards it. With the object at the origin, Target at (0, 0, 10) and an offset of (6,
    // 2, 0), the new offset is (0, 2, -6).
    m_AttachObjectOffsetPosition =
        GetMoveTarget(m_AttachObjectPosition, Target, m_AttachObjectOffsetPosition);
    CameraPositionUpdate();
}

// Zooming

void CameraMgr::AttachObjectZoom(Vector3 EndPos, Vector3 ViewPos, float Time, OnCompleate CompleteFunc) {
    ObjectZoom(m_AttachObject, EndPos, ViewPos, Time, std::move(CompleteFunc));
}

void CameraMgr::ObjectZoom(SceneNode* Object, Vector3 DefaultPos, Vector3 ViewPos, float Time,
                           OnCompleate CompleteFunc) {
    if (IsEntrustCamera() || !Object) return;
    const Vector3 camera = m_CameraObject->LocalPosition();
    m_OnCompleateFunc = std::move(CompleteFunc);
    m_CameraState = CAMERA_STATE_ZOOM;
    // Saved before SetChangeAttachObject overwrites the offset and the tween starts moving the
    // view point; ZoomReset needs both.
    m_OldAttachObjectOffsetPosition = m_AttachObjectOffsetPosition;
    m_OldViewPosition = m_ViewPosition;
    SetChangeAttachObject(Object, DefaultPos, ViewPos);

    const Vector3 target = m_AttachObjectPosition = Object->Position();
    StartMoves(target + GetMoveTarget(camera, target, DefaultPos),
               target + GetViewFoward(camera, target, ViewPos), Time);
}

void CameraMgr::ZoomReset(float Time, OnCompleate CompleteFunc) {
    // A finished or running zoom may be reset although the camera counts as entrusted; other
    // entrusted states refuse.
    if ((IsEntrustCamera() && m_CameraState != CAMERA_STATE_ZOOM) || !m_DefaultAttachObject) return;
    m_CameraState = CAMERA_STATE_ZOOM_RETURN;
    m_OnCompleateFunc = std::move(CompleteFunc);
    SetChangeAttachObject(m_DefaultAttachObject, m_OldAttachObjectOffsetPosition,
                          m_DefaultAttachObjectViewPosition);
    // SetChangeAttachObject has just set this to the saved offset as well, so the real default is
    // put back.
    m_DefAttachObjectOffsetPosition = m_DefaultPosition;
    m_AttachObjectPosition = m_AttachObject->Position();
    StartMoves(m_AttachObjectPosition + m_OldAttachObjectOffsetPosition, m_OldViewPosition, Time);
}

void CameraMgr::StartMoves(Vector3 cameraEnd, Vector3 viewEnd, float seconds) {
    // Two tweens would both write the view point, so the old one goes first. The camera's own move
    // is a separate interpolation, which DirectionCameraUpdate advances; it starts from where the
    // camera is now.
    m_ViewTween.Kill();
    m_ViewTween =
        Tween::To(m_ViewPosition, viewEnd, seconds, [this](Vector3 point) { m_ViewPosition = point; })
            .SetEase(Ease::Linear)
            .SetOwner(this);
    m_PositionLerpVector3.SetValue(m_CameraObject->LocalPosition());
    m_PositionLerpVector3.Start(cameraEnd, seconds);
}

void CameraMgr::DirectionCameraUpdate() {
    if (m_PositionLerpVector3.IsActive()) {
        m_PositionLerpVector3.Update();
        const Vector3 moved =
            m_AttachObject ? m_AttachObject->LocalPosition() - m_AttachObjectPosition : Vector3(0.0f);
        // Sends the move to a new end when the target has shifted by 0.00001 or more, the root of
        // the limit. Without a target the shift is zero, so the null pointer is not followed
        // inside.
        if (glm::dot(moved, moved) >= kSamePlace) {
            const Vector3 target = m_AttachObjectPosition = m_AttachObject->Position();
            m_PositionLerpVector3.SetTarget(target + GetMoveTarget(m_CameraObject->LocalPosition(), target,
                                                                   m_AttachObjectOffsetPosition));
        }
    }
    // Written even when the move is over, so the camera holds its place and the last frame's shake
    // offset is dropped.
    m_CameraObject->SetLocalPosition(m_PositionLerpVector3.Value());
}

void CameraMgr::UpdateZoom() {
    const bool wasMoving = m_PositionLerpVector3.IsActive();
    DirectionCameraUpdate();
    // True just in the frame in which the move ends, so the callback runs once although the state
    // stays at zoom.
    if (wasMoving && !m_PositionLerpVector3.IsActive()) CallCompleateFunc();
}

void CameraMgr::UpdateZoomReturn() {
    DirectionCameraUpdate();
    if (m_PositionLerpVector3.IsActive()) return;
    // Set before the callback, which may start another zoom; set afterwards, it would overwrite
    // that zoom's state.
    m_CameraState = CAMERA_STATE_ATTACH;
    CallCompleateFunc();
}

void CameraMgr::CallCompleateFunc() const {
    // A copy, because it may start the next zoom.
    if (const OnCompleate callback = m_OnCompleateFunc) callback();
}

// Animation

bool CameraMgr::HasAnimator() const {
    if (!m_cache_Animator) Log::Info("m_Animator Null");
    return m_cache_Animator != nullptr;
}

void CameraMgr::SetSpeed(float speed) {
    if (speed < 0.0f) return Log::Warning("speed:{}", speed);
    // Stored without the timer's factor, so it can be applied again when that changes. A speed of
    // 2 at a 3D speed of 0.5 runs the animator at 1.
    m_Speed = speed;
    if (HasAnimator()) m_cache_Animator->SetSpeed(m_Speed * QelEngineBase::QelTimer::Get3DSpeed());
}

void CameraMgr::SetEnableAnimator(bool enable) {
    if (m_cache_Animator) m_cache_Animator->SetEnabled(enable);
}

void CameraMgr::AnimationCameraUpdate() {
    // Repeated each frame to follow changes of the 3D speed, but not during a pause, whose zero
    // speed it would undo.
    if (!m_IsPause) SetSpeed(m_Speed);
}

void CameraMgr::PlayAnim(std::string_view Process, const std::vector<int>& Params) {
    if (!HasAnimator()) return;
    SetSpeed(m_Speed);
    // A first parameter other than 0 asks for a cross-fade; an empty list or a leading 0 cuts
    // straight to the start.
    if (!Params.empty() && Params.front() != 0) {
        m_cache_Animator->CrossFade(Process, kCrossFade);
    } else {
        m_cache_Animator->Play(Process, Animator::kAnyLayer, 0.0f);
    }
    m_CameraState = CAMERA_STATE_ANIME;
}

void CameraMgr::PauseAnim(std::string_view /*Process*/, const std::vector<int>& /*Params*/) {
    m_IsPause = !m_IsPause;
    if (!m_IsPause) return SetSpeed(m_Speed);
    // Goes past SetSpeed, which would store the zero and lose the speed to resume with.
    if (m_cache_Animator) m_cache_Animator->SetSpeed(0.0f);
}

void CameraMgr::ChangeAnimClip(std::string_view _beforeClipName, std::string_view _newClipPath) {
    if (!HasAnimator() || !m_cache_Animator->Controller()) return;
    const auto clip = QelEngineBase::QelLoadAssets::LoadAt<AnimationClip>(_newClipPath);
    if (!clip) return Log::Warning("There is no clip {}", _newClipPath);

    // Taken first, because a new controller starts in its default states.
    Animator& animator = *m_cache_Animator;
    std::vector<AnimatorStateInfo> states;
    states.reserve(animator.LayerCount());
    for (int layer = 0; layer < animator.LayerCount(); ++layer)
        states.push_back(animator.CurrentState(layer));

    // The wrapper is made once and reused, so clips replaced by earlier calls stay replaced.
    if (!m_OrAnim) {
        m_OrAnim = std::make_shared<AnimatorOverrideController>(*animator.Controller());
        animator.SetController(m_OrAnim);
    }
    m_OrAnim->Override(_beforeClipName, clip);
    // A step of no length lets the animator take up the changed controller without moving time on.
    animator.Advance(0.0f);
    // Puts each layer back into its state at the same fraction: one that stood at 0.3 goes on at
    // 0.3, even if its clip is now the new one.
    for (int layer = 0; layer < std::ssize(states); ++layer) {
        animator.Play(states[layer].fullPathHash, layer, states[layer].normalizedTime);
    }
}
