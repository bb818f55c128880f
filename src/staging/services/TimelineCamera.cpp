/*
 * Runs one of the sequencer's cameras. The animated node carries the camera, its animator and its
 * shake, and each update copies that node's local pose to a second node. Init stores the camera's
 * original lens values and depth, and ClearData puts them back between sequences. Init must come
 * first, since On, Off and ClearData use the nodes it finds without a check.
 */
#include "staging/services/TimelineCamera.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "presentation/camera/MayaCameraConverter.h"
#include "presentation/camera/ShakeParam.h"
#include "staging/sequencer/TimelineMain.h"
#include "util/scene/Utility.h"

using engine::Vector3;
using qel::Utility::GetObject;

void TimelineCamera::Init(engine::SceneNode* playBase, int index) {
    m_TimelineCameraObject = GetObject(playBase, "TimelineCamera_" + std::to_string(index));
    m_CamAnimObject = GetObject(m_TimelineCameraObject, "SceneCamera");
    m_CamPosObject = GetObject(m_TimelineCameraObject, "SceneCameraTransform");

    m_CameraAnimator = m_CamAnimObject->GetComponent<engine::Animator>();
    // Update advances the animator by hand with the sequencer's delta, so it must not also run by
    // itself.
    if (m_CameraAnimator) m_CameraAnimator->SetEnabled(false);
    m_ShakeParam = m_CamAnimObject->GetComponent<Misc::ShakeParam>();
    m_MayaCameraConverter = m_CamAnimObject->GetComponent<Misc::MayaCameraConverter>();

    // Read before any sequence can change them, since ClearData treats these values as the
    // defaults.
    const auto camera = FindCamera();
    m_CameraFieldOfView = camera->FieldOfView();
    m_CameraNear = camera->NearPlane();
    m_CameraFar = camera->FarPlane();
    m_CameraDepth = camera->Depth();
    Off();
}

void TimelineCamera::Update(float delta) {
    if (m_ShakeParam && m_MayaCameraConverter)
        m_MayaCameraConverter->SetShakePos(m_ShakeParam->GetCurrentShake());
    if (CanAnimate()) m_CameraAnimator->Advance(delta);
    // Copied after the animator has advanced, so that the second node gets this pass's pose and
    // not the previous one.
    if (m_CamAnimObject) {
        m_CamPosObject->SetLocalPosition(m_CamAnimObject->LocalPosition());
        m_CamPosObject->SetLocalEuler(m_CamAnimObject->LocalEuler());
    }
}

void TimelineCamera::ClearData() {
    // The controller is removed before the poses are reset, so that no animation is left to
    // overwrite them.
    SetAnimation(nullptr);
    m_TimelineCameraObject->SetPosition(m_Main.GetStageBasePos());
    m_TimelineCameraObject->SetRotation(engine::kNoRotation);
    m_TimelineCameraObject->SetLocalScale(Vector3(1.0f));
    ResetCamAnimObject();

    const auto camera = FindCamera();
    camera->SetFieldOfView(m_CameraFieldOfView);
    camera->SetNearPlane(m_CameraNear);
    camera->SetFarPlane(m_CameraFar);
    camera->SetDepth(m_CameraDepth);
}

void TimelineCamera::On() {
    m_TimelineCameraObject->SetActive(true);
}

void TimelineCamera::Off() {
    m_TimelineCameraObject->SetActive(false);
}

void TimelineCamera::SetTargetTexture(std::shared_ptr<engine::RenderTexture> texture) {
    if (const auto camera = FindCamera()) camera->SetTargetTexture(std::move(texture));
}

// Takes over only the target texture and viewport; the field of view, clip planes and depth stay
// this camera's own.
void TimelineCamera::ApplySetting(const engine::Camera* camera) {
    const auto own = FindCamera();
    if (!camera || !own) return;
    own->SetTargetTexture(camera->TargetTexture());
    own->SetViewport(camera->Viewport());
}

void TimelineCamera::SetAnimation(std::shared_ptr<engine::AnimatorController> controller) {
    if (m_CameraAnimator) m_CameraAnimator->SetController(std::move(controller));
}

void TimelineCamera::PlayAnimationName(std::string_view animName) {
    if (!CanAnimate() || !m_CameraAnimator->Controller()) return;
    // An earlier Pause may have left the speed at 0, which would freeze the new animation.
    m_CameraAnimator->SetSpeed(1.0f);
    m_CameraAnimator->Play(animName);
}

void TimelineCamera::StopAnimation() {
    if (m_CameraAnimator) m_CameraAnimator->Stop();
}

void TimelineCamera::Pause(bool isPause) {
    if (m_CameraAnimator) m_CameraAnimator->SetSpeed(isPause ? 0.0f : 1.0f);
}

void TimelineCamera::SetWorldPos(Vector3 pos, BasePosition basePosition) {
    // With the stage base at (10, 0, 5), a position of (1, 2, 0) relative to Enshutsu becomes (11,
    // 2, 5) in the world.
    m_TimelineCameraObject->SetPosition(
        basePosition == BasePosition::Enshutsu ? pos + m_Main.GetStageBasePos() : pos);
}

void TimelineCamera::StartShake(const std::string& paramName) {
    if (m_ShakeParam) m_ShakeParam->StartShake(paramName, true);
}

void TimelineCamera::StopShake(float fadeTime) {
    if (!m_ShakeParam) return;
    m_ShakeParam->StopShake(fadeTime);
    ResetCamAnimObject();
}

engine::Ref<engine::Camera> TimelineCamera::FindCamera() const {
    return m_CamAnimObject ? m_CamAnimObject->GetComponentInChildren<engine::Camera>() : nullptr;
}

// After Off the node is inactive in the hierarchy, so animations neither start nor advance until
// On is called.
bool TimelineCamera::CanAnimate() const {
    return m_CameraAnimator && m_CameraAnimator->Node()->ActiveInHierarchy();
}

void TimelineCamera::ResetCamAnimObject() {
    m_CamAnimObject->SetLocalPosition(Vector3(0.0f));
    m_CamAnimObject->SetLocalRotation(engine::kNoRotation);
    m_CamAnimObject->SetLocalScale(Vector3(1.0f));
}
