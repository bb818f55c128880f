#include "presentation/character/NodeSettingList.h"

void NodeSettingList::CreateList(engine::SceneNode* root) {
    m_List.clear();
    if (root) Add(*root);
}

void NodeSettingList::Add(engine::SceneNode& node) {
    m_List.push_back({&node, node.ActiveSelf(), node.LocalPosition(), node.LocalScale(), node.LocalRotation(),
                      node.Parent()});
    for (const auto& child : node.Children()) Add(*child);
}

void NodeSettingList::Reset() const {
    for (const NodeSetting& setting : m_List) {
        engine::SceneNode* const node = setting.m_SceneNode;
        if (!node) continue;
        if (node->Parent().Get() != setting.m_Parent.Get()) node->SetParent(setting.m_Parent);
        node->SetLocalPosition(setting.m_LocalPos);
        node->SetLocalScale(setting.m_LocalScale);
        node->SetLocalRotation(setting.m_LocalRot);
        node->SetActive(setting.m_IsVisible);
    }
}

void NodeSettingList::ResetVisible() const {
    for (const NodeSetting& setting : m_List) {
        if (setting.m_SceneNode) setting.m_SceneNode->SetActive(setting.m_IsVisible);
    }
}

void NodeSettingList::SetVisible(bool isVisible) const {
    for (const NodeSetting& setting : m_List) {
        if (setting.m_SceneNode) setting.m_SceneNode->SetActive(isVisible);
    }
}
