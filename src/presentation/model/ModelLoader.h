#pragma once

#include "content/ASSET_PATH.h"
#include "engine/scene/SceneNode.h"

class ModelController;

namespace QelEngineBase {
class QelTemplateInstance;
}

/// Loads one model's template, and makes a hidden instance of it with a ModelController. It refuses to load
/// until Init has run.
class ModelLoader {
public:
    ModelLoader() = default;
    ModelLoader(const ModelLoader&) = delete;
    ~ModelLoader();

    void Init();
    /// Replaces the model; ignored while a load is pending. Poll IsLoadEndModel, then call LoadEndModel.
    void LoadModel(const ASSET_PATH& FilePath, bool IsScene);
    /// As LoadModel, but Update finishes the load. A null `transform` makes the model a root.
    void LoadInstant(const ASSET_PATH& FilePath, bool IsScene, engine::SceneNode* transform);
    void Update();
    /// Whether the template has arrived.
    bool IsLoadEndModel() const;
    void LoadEndModel();
    void Destroy();

    /// Whether no load is pending.
    bool IsLoadEnd() const { return m_IsLoadEnd; }
    const engine::Ref<engine::SceneNode>& ModelObject() const { return m_ModelObject; }
    const engine::Ref<ModelController>& Controller() const { return m_ModelController; }

private:
    engine::Ref<engine::SceneNode> m_ModelObject;
    engine::Ref<ModelController> m_ModelController;
    std::shared_ptr<QelEngineBase::QelTemplateInstance> m_QelTemplateInstance;
    bool m_IsLoadEnd = false;
    bool m_bLoadInstant = false;
    engine::Ref<engine::SceneNode> m_AttachTransform;
};
