/*
 * Simulates a point on a damped spring at the tip of each bone and turns the bone towards it. The
 * first StepFrame lists the joints with parents before children, so a child swings from where its
 * parent has already been turned to. Each frame starts again from the animated pose, not from the
 * last result, and what was written is remembered to tell the two apart. Reset undoes the turning
 * and drops the list, which the next step builds anew at rest.
 */
#include "engine/animation/SpringBoneManager.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Clocks.h"

namespace engine {
namespace {

/// A stiff spring needs steps shorter than a frame to stay stable.
constexpr float kLongestStep = 1.0f / 90;
/// A tip that lags by more bone lengths than this was cut to another place, and does not swing.
constexpr float kJumpLengths = 8.0f;

}  // namespace

void SpringBoneManager::Collider::Reflect(Type<Collider>& type) {
    type.Field("node", &Collider::node);
    type.Field("offset", &Collider::offset);
    type.Field("radius", &Collider::radius);
}

void SpringBoneManager::Reflect(Type<SpringBoneManager>& type) {
    type.Field("bones", &SpringBoneManager::m_Bones);
    type.Field("colliders", &SpringBoneManager::m_Colliders);
    type.Field("stiffness", &SpringBoneManager::m_Stiffness);
    type.Field("damping", &SpringBoneManager::m_Damping);
    type.Field("maxAngle", &SpringBoneManager::m_MaxAngle);
    type.Field("gravity", &SpringBoneManager::m_Gravity);
}

void SpringBoneManager::OnEnable() {
    AnimationSystem::Get().springBones.Add(this);
}

void SpringBoneManager::OnDisable() {
    AnimationSystem::Get().springBones.Remove(this);
    Reset();
}

void SpringBoneManager::Reset() {
    for (const Joint& joint : m_Joints) {
        // A rotation that differs from the one written came from elsewhere since, and is left
        // alone.
        if (joint.node && joint.node->LocalRotation() == joint.written)
            joint.node->SetLocalRotation(joint.posed);
    }
    m_Joints.clear();
}

void SpringBoneManager::BuildJoints() {
    for (SceneNode* bone : m_Bones) {
        // Also passes over an empty entry in the list.
        while (bone) {
            SceneNode* next = bone->ChildCount() > 0 ? bone->Child(0) : nullptr;
            // The last bone goes on as it came.
            const Vector3 tip =
                next ? next->LocalPosition() : glm::inverse(bone->LocalRotation()) * bone->LocalPosition();
            m_Joints.push_back(
                {bone, tip, bone->LocalRotation(), bone->LocalRotation(), bone->TransformPoint(tip)});
            bone = next;
        }
    }
}

void SpringBoneManager::StepFrame() {
    if (m_Joints.empty()) BuildJoints();
    for (Joint& joint : m_Joints) {
        if (!joint.node) continue;
        // A changed rotation is a new pose from the animation. An unchanged one is the spring's
        // own result, and taking that as the pose would add the swing to itself frame after frame.
        if (joint.node->LocalRotation() != joint.written) joint.posed = joint.node->LocalRotation();
        joint.node->SetLocalRotation(joint.posed);
        Swing(joint, FrameClock::Delta());
        // Read back from the node, because the comparison in the next frame is an exact one.
        joint.written = joint.node->LocalRotation();
    }
}

void SpringBoneManager::Swing(Joint& joint, float seconds) const {
    SceneNode& node = *joint.node;
    const Vector3 head = node.Position();
    const Vector3 target = node.TransformPoint(joint.localTip);
    const float length = glm::distance(head, target);
    // A bone without length has no direction to turn. For one 0.2 long, a lag of more than 1.6
    // counts as a jump.
    if (length < 1e-5f || glm::distance(joint.tip, target) > length * kJumpLengths) {
        joint.tip = target;
        joint.velocity = Vector3(0.0f);
        return;
    }

    // A frame of 0.05 seconds gives ceil(4.5) = 5 steps of 0.01. With no time passed there are no
    // steps, and the division below is not reached.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int i = 0; i < steps; ++i) {
        const float step = seconds / static_cast<float>(steps);
        joint.velocity += ((target - joint.tip) * m_Stiffness + m_Gravity) * step;
        // Dividing slows the tip without ever turning it round, however strong the damping: 9 at a
        // step of 0.01 divides by 1.09.
        joint.velocity /= 1.0f + m_Damping * step;
        joint.tip += joint.velocity * step;
    }
    for (const Collider& collider : m_Colliders) {
        if (!collider.node) continue;
        const Vector3 center = collider.node->TransformPoint(collider.offset);
        // The x scale stands for all three axes, since the collider stays a ball.
        const float radius = collider.radius * std::abs(collider.node->LossyScale().x);
        if (glm::distance(joint.tip, center) < radius)
            joint.tip = center + Normalized(joint.tip - center) * radius;
    }
    // Comes after the colliders, so the angle limit has the last word even where it leaves the tip
    // inside a ball.
    joint.tip = head + RotateTowards(target - head, joint.tip - head, glm::radians(m_MaxAngle));
    node.SetRotation(FromToRotation(target - head, joint.tip - head) * node.Rotation());
}

}  // namespace engine
