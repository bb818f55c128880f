/*
 * Shares one master camera among owners on a stack. The latest owner's Eval runs in OnUpdate, and
 * OnLateUpdate then adds the stage offset and the shake on top. Setup has to come first: it finds
 * the camera's node and components, parks the camera and hides it. Register shows it again, and
 * Unregister hides it once the stack is empty. The manager and its MasterCamera refer to each
 * other, and whichever goes first clears the other's reference.
 */
#include "presentation/camera/MasterCameraManager.h"

#include "core/system/QelEngineCore.h"
#include "core/time/QelTimer.h"
#include "engine/animation/ParentConstraint.h"

using namespace QelEngineBase;
using engine::Vector3;

namespace {

// By SHAKE_PRISET: seconds, and the radius in world units.
constexpr float SHAKE_TIME_LIST[] = {0.35f, 0.35f, 0.4f, 0.4f, 0.4f, 0.4f};
// The preset's number is the index into both lists, so they must keep the same length and order.
constexpr float SHAKE_RANGE_LIST[] = {0.04f, 0.04f, 0.1f, 0.1f, 0.4f, 0.4f};

constexpr float kParkingDistance = 1000.0f;

// Draws from a cube and repeats until the point lies in the sphere, which keeps the spread even.
// (1, 1, 0) has a squared length of 2 and is drawn again; (0.5, 0.5, 0.5) has 0.75 and is kept.
Vector3 InsideUnitSphere(engine::Random& random) {
    for (;;) {
        const Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

}  // namespace

void CameraControlNode::Unlink() {
    // The place is valid only while the manager is set. Clearing the manager along with the
    // removal makes a second call harmless, such as the one from the destructor.
    if (m_Manager) std::exchange(m_Manager, nullptr)->m_ControlStack.erase(m_Place);
}

void MasterCamera::OnStart() {
    if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
}

void MasterCamera::OnDestroy() {
    if (m_Master) m_Master->OnDestroyMasterCamera();
}

void MasterCamera::Dispose() {
    // The reference is cleared before the call, so a later OnDestroy of this component does not
    // report to the manager again.
    if (m_Master) std::exchange(m_Master, nullptr)->OnDestroyMasterCamera();
}

void MasterCameraManager::Reflect(engine::Type<MasterCameraManager>& type) {
    type.Field("m_MasterCamera", &MasterCameraManager::m_MasterCamera);
}

void MasterCameraManager::Setup() {
    // Without a camera the other references stay empty, and the methods below check for that.
    if (!m_MasterCamera) return;
    engine::SceneNode* const node = m_MasterCamera->Node();
    m_MasterCameraObjBase = node;
    m_MasterCameraConstraint = node->GetComponent<engine::ParentConstraint>();
    m_MasterCameraComp = node->GetComponent<MasterCamera>();
    if (m_MasterCameraComp) m_MasterCameraComp->m_Master = this;
    // Taken from the node here, because SetActive returns early and leaves it alone when the node
    // is already off.
    m_MasterCameraVisibility = node->ActiveSelf();
    // Only y and z move, both to 1000; x is kept.
    node->SetPosition({node->Position().x, kParkingDistance, kParkingDistance});
    SetActive(false);
}

void MasterCameraManager::OnDestroy() {
    if (m_MasterCameraComp) std::exchange(m_MasterCameraComp, nullptr)->Dispose();
}

void MasterCameraManager::OnDestroyMasterCamera() {
    m_MasterCamera = nullptr;
    m_MasterCameraObjBase = nullptr;
    m_MasterCameraConstraint = nullptr;
    m_MasterCameraComp = nullptr;
}

void MasterCameraManager::SetActive(bool Flag) {
    if (!QelEngineCore::IsExists() || QelEngineCore::I()->IsShutdowning()) return;
    // Asking for the present state changes nothing, and does not copy to the main camera again.
    if (!m_MasterCameraObjBase || m_MasterCameraObjBase->ActiveSelf() == Flag) return;
    m_MasterCameraObjBase->SetActive(Flag);
    m_MasterCameraVisibility = Flag;
    // Happens on hiding as well as on showing, so the main camera takes on the master camera's
    // settings at either change.
    if (const auto main = engine::Camera::Main()) main->CopyFrom(*m_MasterCamera);
}

void MasterCameraManager::SetConstraintSource(engine::Camera* ConstraintCamera) {
    m_ConstraintCamera = ConstraintCamera;
    if (!m_MasterCamera || !m_ConstraintCamera) return;
    m_MasterCamera->SetFieldOfView(m_ConstraintCamera->FieldOfView());
    if (m_MasterCameraConstraint)
        m_MasterCameraConstraint->SetSource(0, {.node = m_ConstraintCamera->Node()});
}

void MasterCameraManager::RemoveConstraintSource() {
    m_ConstraintCamera = nullptr;
    if (m_MasterCameraConstraint) m_MasterCameraConstraint->SetConstraintActive(false);
}

void MasterCameraManager::Register(ICameraObject& Owner) {
    CameraControlNode& node = Owner.GetNode();
    // Takes the owner off whatever stack it is on, so registering again moves it to the top and it
    // never stands there twice.
    node.Unlink();
    node.m_Manager = this;
    node.m_Place = m_ControlStack.insert(m_ControlStack.end(), &node);
    SetActive(true);
}

void MasterCameraManager::Unregister(ICameraObject& Owner) {
    CameraControlNode& node = Owner.GetNode();
    // Ignores an owner that is on no stack or on another manager's.
    if (node.m_Manager != this) return;
    node.Unlink();
    // If others remain, the camera stays on and the one now at the back gets the next Eval.
    if (m_ControlStack.empty()) SetActive(false);
}

void MasterCameraManager::OnUpdate() {
    if (!m_ControlStack.empty()) m_ControlStack.back()->m_Owner.Eval();
    // Rebuilt after Eval, so it shows the stack as Eval left it.
    m_DebugSceneNode.clear();
    for (const CameraControlNode* node : m_ControlStack)
        m_DebugSceneNode.push_back(node->m_Owner.RefObject());
}

void MasterCameraManager::OnLateUpdate() {
    engine::SceneNode* const camera = m_MasterCameraObjBase;
    if (!camera) return;
    const bool follows =
        m_ConstraintCamera && m_MasterCameraConstraint && m_MasterCameraConstraint->IsConstraintActive();

    // When following, the stage is two levels above the constraint camera; otherwise it is the
    // master camera's own parent.
    const auto stage = follows ? m_ConstraintCamera->Node()->Find("../..") : camera->Parent();
    // The name is searched only when the stage changes. One that contains "STG" switches the
    // offset on, and having no stage switches it off.
    if (stage.Id() != m_ParentTransform.Id()) {
        m_UseMasterCameraOffset = stage && stage->Name().find("STG") != std::string::npos;
        m_ParentTransform = stage;
    }

    // These add up from frame to frame unless the constraint or an owner places the camera anew.
    if (m_UseMasterCameraOffset) camera->SetPosition(camera->Position() + m_OffestPosition);
    if (m_IsShakeCamera) camera->SetPosition(camera->Position() + m_ShakePos);
    // Copied each frame, so a zoom of the followed camera carries over.
    if (follows) m_MasterCamera->SetFieldOfView(m_ConstraintCamera->FieldOfView());
}

void MasterCameraManager::ShakeCamera(SHAKE_PRISET shakeState) {
    // Ends a running shake first, which puts the camera back. Otherwise the new shake would take a
    // displaced position for the original one.
    StopShake();
    m_ShakePriset = shakeState;
    m_IsShakeCamera = true;
    m_ShakeCoroutine = Shake();
    StartRoutine(m_ShakeCoroutine);
}

engine::Routine MasterCameraManager::Shake() {
    using enum SHAKE_PRISET;
    const int preset = static_cast<int>(m_ShakePriset);
    const bool isFlat = m_ShakePriset == SMALL || m_ShakePriset == MIDDLE || m_ShakePriset == LERGE;
    if (m_MasterCameraObjBase) m_OriginalPos = m_MasterCameraObjBase->Position();

    // The offset is drawn before the time is added: 0.35 seconds at 0.1 a frame gives four
    // offsets, at 0, 0.1, 0.2 and 0.3. OnLateUpdate applies them.
    for (float elapsed = 0.0f; elapsed < SHAKE_TIME_LIST[preset];) {
        m_ShakePos = InsideUnitSphere(m_Random) * SHAKE_RANGE_LIST[preset];
        if (isFlat) m_ShakePos.z = 0.0f;
        elapsed += QelTimer::GetDeltaTime();
        co_yield engine::NextFrame{};
    }
    EndShake();
}

void MasterCameraManager::StopShake() {
    // With no shake under way the camera must stay where it is, since m_OriginalPos would be out
    // of date.
    if (!m_ShakeCoroutine) return;
    m_ShakeCoroutine.Stop();
    EndShake();
}

void MasterCameraManager::EndShake() {
    // Removes the offsets that have added up, by going back to where the shake began. Both ways a
    // shake can end come through here.
    if (m_MasterCameraObjBase) m_MasterCameraObjBase->SetPosition(m_OriginalPos);
    m_IsShakeCamera = false;
    // An empty routine tells StopShake that there is nothing left to undo.
    m_ShakeCoroutine = {};
}
