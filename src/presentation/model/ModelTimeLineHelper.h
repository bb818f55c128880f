#pragma once

#include "core/agent/QelProxyAgent.h"

class ModelRootNode;

/// On a node that a model is put under. Sequences animate its values, which it passes on to all of the
/// model's materials, and attach things to its tracking nodes, each of which follows the bone of its name.
class ModelTimeLineHelper : public QelEngineBase::QelProxyAgent {
public:
    struct TrackingSkeletonConfig {
        std::string BoneName;
        engine::Ref<engine::SceneNode> SkeletonTransform;  ///< The tracking node.
        engine::Ref<engine::SceneNode> TrackingTransform;  ///< The bone that it follows.
        engine::Ref<engine::SceneNode> DebugDisplayObject;
    };

    static void Reflect(engine::Type<ModelTimeLineHelper>& type);

    GROUP GetProxyGroup() const override { return GROUP::MODEL_HELPER; }
    void ProxyUpdate() override { UpdateMaterial(); }

    /// The model calls these two when its parent changes, and only then.
    void OnEnableHelper(ModelRootNode* Target);
    void OnDisableHelper() { Release(); }

    void Setup();
    /// Resets the model's materials and forgets it. The tracking nodes stay, inactive, for the next one.
    void Release();
    void SetupTrackingSkeleton();
    void UpdateMaterial();
    void ResetMaterial();

    engine::Ref<engine::SceneNode> TrackingSkeletonRoot;
    bool TrackingSkeletonRootActive = false;
    std::vector<TrackingSkeletonConfig> TrackingSkeletonList;

    bool m_EnableInc = false;
    engine::Color m_IncColor{0.8679245f, 0.0286579f, 0.0286579f, 0.5019608f};
    float m_IncSize = 4.0f;

    bool m_EnableOutline = false;
    engine::Color m_OutlineColor{0.5f, 1.0f, 0.5f, 1.0f};
    float m_OutlineSize = 64.0f;

    bool m_EnableRimLight = false;
    float m_EdgeThrethold = 0.7f;
    engine::Color m_RimColor{1.0f, 0.87f, 0.4299999f, 1.0f};
    float m_RimPower = 4.55f;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowTrackingRoot(bool active);

    engine::Ref<ModelRootNode> m_ModelRootNode;
};
