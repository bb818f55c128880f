/*
 * Follows a weighted mean of the sources' world positions and rotations, then blends it in local
 * space with the rest pose caught on waking. Enabling and disabling add the component to the
 * animation system's constraints and remove it.
 */
#include "engine/animation/ParentConstraint.h"

#include "engine/animation/AnimationSystem.h"

namespace engine {

void ParentConstraint::Source::Reflect(Type<Source>& type) {
    type.Field("node", &Source::node);
    type.Field("weight", &Source::weight);
    type.Field("translationOffset", &Source::translationOffset);
    type.Field("rotationOffset", &Source::rotationOffset);
}

void ParentConstraint::Reflect(Type<ParentConstraint>& type) {
    type.Field("sources", &ParentConstraint::m_Sources);
    type.Field("weight", &ParentConstraint::m_Weight);
    type.Field("constraintActive", &ParentConstraint::m_Active);
}

void ParentConstraint::SetSource(size_t index, Source source) {
    if (index >= m_Sources.size()) m_Sources.resize(index + 1);
    m_Sources[index] = std::move(source);
}

void ParentConstraint::OnWake() {
    m_RestPosition = Node()->LocalPosition();
    m_RestRotation = Node()->LocalRotation();
}

void ParentConstraint::OnEnable() {
    AnimationSystem::Get().constraints.Add(this);
}

void ParentConstraint::OnDisable() {
    AnimationSystem::Get().constraints.Remove(this);
}

void ParentConstraint::StepFrame() {
    if (!m_Active) return;
    Vector3 position(0.0f);
    Quaternion rotation = kNoRotation;
    float total = 0.0f;
    for (const Source& source : m_Sources) {
        if (!source.node || source.weight <= 0.0f) continue;
        total += source.weight;
        // A running mean: with weights 1 and 3 the shares are 1 and 0.75, so the first source ends
        // with a quarter and the second with three quarters.
        const float share = source.weight / total;
        const Quaternion turn = source.node->Rotation();
        position = glm::mix(position, source.node->Position() + turn * source.translationOffset, share);
        rotation = glm::slerp(rotation, turn * FromEuler(source.rotationOffset), share);
    }
    // Without a usable source the node stays put rather than jump to the origin.
    if (total == 0.0f) return;

    SceneNode& node = *Node();
    node.SetPosition(position);
    node.SetRotation(rotation);
    // A total under 1 is a partial pull: 0.5 with m_Weight 1 ends halfway to the rest pose. The
    // world pose is set first so that it can be read back in local terms.
    if (const float weight = Clamp01(m_Weight * std::min(total, 1.0f)); weight < 1.0f) {
        node.SetLocalPosition(glm::mix(m_RestPosition, node.LocalPosition(), weight));
        node.SetLocalRotation(glm::slerp(m_RestRotation, node.LocalRotation(), weight));
    }
}

}  // namespace engine
