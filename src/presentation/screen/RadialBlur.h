#pragma once

#include "engine/render/RenderPass.h"
#include "engine/render/Volume.h"

/// Smears the picture outwards from its middle.
class RadialBlurVolume final : public engine::VolumeEffectOf<RadialBlurVolume> {
public:
    static void Reflect(engine::Type<RadialBlurVolume>& type);
    /// Brings the other's values into their ranges.
    void Blend(const RadialBlurVolume& other, float weight);

    bool IsActive() const { return strength.value != 0.0f; }

    engine::VolumeParameter<int> sampleCount{8};  ///< 4 to 16, and not interpolated. It sets the cost.
    engine::VolumeParameter<float> strength;      ///< 0 to 1.
};

class RadialBlurRenderPass final : public engine::RenderPass {
public:
    enum class PostprocessTiming { BeforePostprocess, AfterPostprocess };

    /// Without a shader it never draws.
    explicit RadialBlurRenderPass(std::shared_ptr<engine::Shader> shader);

    /// Throws std::out_of_range for a timing outside the enumeration.
    void Setup(engine::RenderTexture& cameraColorTarget, PostprocessTiming timing);
    void Execute(engine::RenderContext& context) override;

private:
    engine::Material _material;
    engine::Ref<engine::RenderTexture> _cameraColorTarget;
    RadialBlurVolume _volume;
};

/// Blurs every camera with post-processing, overlays too.
class RadialBlurRendererFeature final : public engine::RenderFeature {
public:
    static void Reflect(engine::Type<RadialBlurRendererFeature>& type);

    void Create() override;
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    RadialBlurRenderPass::PostprocessTiming _timing =
        RadialBlurRenderPass::PostprocessTiming::AfterPostprocess;
    std::unique_ptr<RadialBlurRenderPass> _postProcessPass;
};
