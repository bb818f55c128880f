#pragma once

#include "engine/scene/SceneNode.h"

class TimelineMain;

/// What the object and effect registries share: each entry stands under a holder node of its name below the
/// play base, and these operations act on that holder. A name that is not registered does nothing.
/// Rotations are Euler angles.
class TimelineRegistry {
public:
    explicit TimelineRegistry(const TimelineMain& main) : m_Main(main) {}
    virtual ~TimelineRegistry() = default;

    /// `playBase` may be null.
    void Init(engine::SceneNode* playBase) { m_BaseParentObject = playBase; }

    void SetActive(const std::string& name, bool active);
    /// Relative to the stage base point.
    void SetWorldPos(const std::string& name, engine::Vector3 pos);
    void SetWorldRot(const std::string& name, engine::Vector3 rot);
    void SetScale(const std::string& name, engine::Vector3 scale);

    // These keep the world placement.

    /// To staging camera 0.
    void AttachCamera(const std::string& name);
    /// Back to the play base.
    void DetachParent(const std::string& name);

protected:
    virtual engine::Ref<engine::SceneNode> Holder(const std::string& name) const = 0;
    /// At the world's origin.
    engine::Ref<engine::SceneNode> CreateHolder(const std::string& name) const;
    /// A node that is missing below a registered holder is reported.
    engine::Ref<engine::SceneNode> FindBelowHolder(const std::string& name,
                                                   const std::string& nodeName) const;

    const TimelineMain& m_Main;

private:
    engine::Ref<engine::SceneNode> m_BaseParentObject;
};
