/*
 * Ties a scene to the holder node whose children are the scene's root nodes.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::Scene(std::string name) : m_Name(std::move(name)), m_Holder(SceneNode::MakeHolder(this)) {}

Scene::~Scene() = default;

Ref<SceneNode> Scene::FindNode(std::string_view name) const {
    return m_Holder->Search(name, Inactive::Skip);
}

}  // namespace engine
