#pragma once

#include "presentation/screen/QelPostProcessingRenderPassBase.h"

/// Turns a disc of the picture into its negative. Lengths are half heights of the picture, from its middle.
class NegaPosi final : public engine::VolumeEffectOf<NegaPosi> {
public:
    static void Reflect(engine::Type<NegaPosi>& type);
    void Blend(const NegaPosi& other, float weight);

    bool IsActive() const { return Range.value > 0.0f; }

    engine::VolumeParameter<float> Range;
    engine::VolumeParameter<float> Center_X;
    engine::VolumeParameter<float> Center_Y;
};

/// Opaque renderers whose "NegaposiDraw" pass is on keep their colours.
class NegaPosiPass final : public QelEngineBase::QelPostProcessingRenderPassBase<NegaPosi> {
public:
    NegaPosiPass(const engine::MaterialList& materials, engine::LayerMask layerMask = {});

    void Execute(engine::RenderContext& context) override;

private:
    engine::DrawSettings m_FilteringSettings;
};

class NegaPosiRenderFeature final : public QelEngineBase::QelPostProcessingRenderFeature<
                                        NegaPosiPass, QelEngineBase::PostprocessTiming::BeforePostprocess> {
public:
    static void Reflect(engine::Type<NegaPosiRenderFeature>& type);

    void Create() override;

private:
    engine::LayerMask LayerMask;
};
