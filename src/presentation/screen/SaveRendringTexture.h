#pragma once

#include "presentation/screen/QelPostProcessingRenderPassBase.h"

/// The picture saver's volume effect. The saver obeys GameArchive alone, and does not consult it.
class SaveRendringTexture final : public engine::VolumeEffectOf<SaveRendringTexture> {
public:
    static void Reflect(engine::Type<SaveRendringTexture>& type);
    void Blend(const SaveRendringTexture& other, float weight);

    bool IsActive() const { return Alpha.value > 0.0f; }

    engine::VolumeParameter<float> Alpha;
    engine::VolumeParameter<float> BlurScale{1.0f};
};

/// While GameArchive asks for it, copies each camera's picture, without its overlays, into the root's
/// RenderTexList.
class SaveRendringTexturePass final
    : public QelEngineBase::QelPostProcessingRenderPassBase<SaveRendringTexture> {
public:
    using QelPostProcessingRenderPassBase::QelPostProcessingRenderPassBase;

    void Execute(engine::RenderContext& context) override;
};

class SaveRendringTextureRenderFeature final
    : public QelEngineBase::QelPostProcessingRenderFeature<
          SaveRendringTexturePass, QelEngineBase::PostprocessTiming::AfterPostprocess> {
public:
    bool NeedsFrame() const override;
};
