#pragma once

#include "engine/scene/SceneNode.h"

/// A snapshot of a tree: each node's parent, local pose and active flag. Nodes that have been destroyed since
/// are passed over.
class NodeSettingList {
public:
    struct NodeSetting {
        engine::Ref<engine::SceneNode> m_SceneNode;
        bool m_IsVisible;
        engine::Vector3 m_LocalPos;
        engine::Vector3 m_LocalScale;
        engine::Quaternion m_LocalRot;
        engine::Ref<engine::SceneNode> m_Parent;
    };

    void CreateList(engine::SceneNode* root);
    void Reset() const;
    void ResetVisible() const;
    void SetVisible(bool isVisible) const;

private:
    void Add(engine::SceneNode& node);

    std::vector<NodeSetting> m_List;  ///< Parents before their children.
};
