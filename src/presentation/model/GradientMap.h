#pragma once

#include "core/agent/QelBaseAgent.h"
#include "engine/animation/Gradient.h"

class ModelRootNode;

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

/// While enabled, recolours a whole model by looking its brightness up in a gradient. It sits beside a
/// renderer that is a direct child of the model's root.
class GradientMap : public QelEngineBase::QelBaseAgent {
public:
    /// How a colour becomes a brightness.
    enum class MONOTONE_MODE { NTSC, HDTV, MIDDLE_VALUE };

    static void Reflect(engine::Type<GradientMap>& type);

    void SetGradient(engine::Gradient g);
    /// 128 by 1; pixel x is the gradient at x / 128.
    std::shared_ptr<engine::Texture> CreateTexture() const;

private:
    void OnEnable() override;
    void OnDisable() override { RemoveRamp(); }

    void ApplyRamp();
    void RemoveRamp();
    engine::Ref<ModelRootNode> FindModel() const;

    engine::Gradient m_Gradient;
    std::shared_ptr<engine::Texture> m_Texture;
    engine::Ref<engine::Renderer> m_Renderer;
    MONOTONE_MODE m_MonotoneMode = MONOTONE_MODE::NTSC;
};
