#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets chains of bones, such as a cape's, trail and swing about their animated pose. A chain runs from one
/// of `bones` down through each first child. Disabling the manager puts them back.
class SpringBoneManager : public Component {
public:
    /// A ball that the bones' tips stay out of.
    struct Collider {
        static void Reflect(Type<Collider>& type);

        Ref<SceneNode> node;
        Vector3 offset{0.0f};  ///< In the node's space, as is the radius.
        float radius = 0.1f;
    };

    static void Reflect(Type<SpringBoneManager>& type);

    /// Puts the bones back and forgets their motion, as after a jump to another place.
    void Reset();

private:
    friend class AnimationSystem;

    struct Joint {
        Ref<SceneNode> node;
        Vector3 localTip;
        Quaternion posed;    ///< The local rotation before the spring acted.
        Quaternion written;  ///< And after.
        Vector3 tip;         ///< In world space, as is the velocity.
        Vector3 velocity{0.0f};
    };

    void OnEnable() override;
    void OnDisable() override;
    void StepFrame();
    void BuildJoints();
    void Swing(Joint& joint, float seconds) const;

    std::vector<Ref<SceneNode>> m_Bones;
    std::vector<Collider> m_Colliders;
    float m_Stiffness = 120.0f;  ///< The pull back to the pose, per second squared.
    float m_Damping = 9.0f;      ///< Per second.
    float m_MaxAngle = 50.0f;    ///< Degrees from the pose, for each bone.
    Vector3 m_Gravity{0.0f};
    std::vector<Joint> m_Joints;
};

}  // namespace engine
