#pragma once

#include "engine/scene/Component.h"
#include "presentation/character/ITimelineAnimationTarget.h"

/// Names the one animation target of a model that is no character.
class ExtraModel : public engine::Component, public ITimelineAnimationTarget {
public:
    static void Reflect(engine::Type<ExtraModel>& type) {
        type.Field("m_MainModel", &ExtraModel::m_MainModel);
    }

    const engine::Ref<engine::SceneNode>& MainModel() const { return m_MainModel; }
    std::vector<engine::Ref<engine::SceneNode>> AnimationTargets() const override { return {m_MainModel}; }

private:
    engine::Ref<engine::SceneNode> m_MainModel;
};
