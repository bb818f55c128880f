#pragma once

#include "presentation/screen/QelPostProcessingRenderPassBase.h"

/// Makes the picture waver, as hot air does.
class Shimmer final : public engine::VolumeEffectOf<Shimmer> {
public:
    static void Reflect(engine::Type<Shimmer>& type);
    void Blend(const Shimmer& other, float weight) { Power.Blend(other.Power, weight); }

    bool IsActive() const { return Power.value > 0; }

    engine::VolumeParameter<int> Power;  ///< The largest shift, in pixels of a screen of 720 lines.
};

class ShimmerPass final : public QelEngineBase::QelPostProcessingRenderPassBase<Shimmer> {
public:
    using QelPostProcessingRenderPassBase::QelPostProcessingRenderPassBase;

    void Execute(engine::RenderContext& context) override;
};

class ShimmerRenderFeature final : public QelEngineBase::QelPostProcessingRenderFeature<
                                       ShimmerPass, QelEngineBase::PostprocessTiming::BeforePostprocess> {};
