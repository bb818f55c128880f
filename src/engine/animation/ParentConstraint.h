#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes its node follow the position and rotation, but not the scale, of other nodes, as if it were their
/// child. It acts after animation and before the late updates.
class ParentConstraint : public Component {
public:
    struct Source {
        static void Reflect(Type<Source>& type);

        Ref<SceneNode> node;
        float weight = 1.0f;
        Vector3 translationOffset{0.0f};  ///< Along the source's axes.
        Vector3 rotationOffset{0.0f};     ///< Degrees.
    };

    static void Reflect(Type<ParentConstraint>& type);

    /// A source whose node is missing is passed over.
    const std::vector<Source>& Sources() const { return m_Sources; }
    /// Adds empty sources if there are too few.
    void SetSource(size_t index, Source source);

    bool IsConstraintActive() const { return m_Active; }
    void SetConstraintActive(bool active) { m_Active = active; }
    /// Below 1 the node stays partly where it stood when it woke.
    float Weight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = weight; }

private:
    friend class AnimationSystem;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StepFrame();

    std::vector<Source> m_Sources;
    float m_Weight = 1.0f;
    bool m_Active = false;
    Vector3 m_RestPosition{0.0f};
    Quaternion m_RestRotation = kNoRotation;
};

}  // namespace engine
