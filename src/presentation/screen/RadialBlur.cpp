/*
 * Redraws the camera picture through a blur material while the blended strength is other than
 * zero. For each camera the feature calls Setup, which stores the target, the pass event and the
 * blended volume, and then enqueues the pass. Execute reads only that stored state, so Setup has
 * to come first.
 */
#include "presentation/screen/RadialBlur.h"

#include "presentation/screen/QelPostProcessingRenderPassBase.h"

using namespace engine;

namespace {

constexpr int kFewestSamples = 4;
constexpr int kMostSamples = 16;

PassEvent EventOf(RadialBlurRenderPass::PostprocessTiming timing) {
    using enum RadialBlurRenderPass::PostprocessTiming;
    switch (timing) {
        case BeforePostprocess: return PassEvent::BeforePostProcessing;
        // PassEventOf gives AfterPostProcessing for the timing of the same name, so the two
        // functions are not interchangeable.
        case AfterPostprocess: return PassEvent::AfterRendering;
    }
    throw std::out_of_range("postprocessTiming");
}

}  // namespace

void RadialBlurVolume::Reflect(Type<RadialBlurVolume>& type) {
    type.Base<VolumeEffect>();
    ReflectParameter(type, "sampleCount", &RadialBlurVolume::sampleCount);
    ReflectParameter(type, "strength", &RadialBlurVolume::strength);
}

void RadialBlurVolume::Blend(const RadialBlurVolume& other, float weight) {
    // The limits apply to the incoming value before it is taken: a count of 40 arrives as 16, and
    // a count of 1 as 4. The override state goes along unchanged.
    sampleCount.Take(
        {std::clamp(other.sampleCount.value, kFewestSamples, kMostSamples), other.sampleCount.overrideState});
    // Clamped before weighting, so an incoming strength of 1.5 counts as 1 at any weight.
    strength.Blend({Clamp01(other.strength.value), other.strength.overrideState}, weight);
}

RadialBlurRenderPass::RadialBlurRenderPass(std::shared_ptr<Shader> shader) : _material(std::move(shader)) {}

void RadialBlurRenderPass::Setup(RenderTexture& cameraColorTarget, PostprocessTiming timing) {
    _cameraColorTarget = &cameraColorTarget;
    SetEvent(EventOf(timing));
    _volume = Volume::Blended<RadialBlurVolume>();
}

void RadialBlurRenderPass::Execute(RenderContext& context) {
    if (!_material.GetShader() || !context.GetCamera().PostProcessing() || !_volume.IsActive()) return;
    _material.SetInt("_SampleCount", _volume.sampleCount.value);
    _material.SetFloat("_Strength", _volume.strength.value);
    QelEngineBase::ApplyScreenEffect(*_cameraColorTarget, _material);
}

void RadialBlurRendererFeature::Reflect(Type<RadialBlurRendererFeature>& type) {
    type.Base<RenderFeature>();
    type.Field("_timing", &RadialBlurRendererFeature::_timing);
}

void RadialBlurRendererFeature::Create() {
    _postProcessPass = std::make_unique<RadialBlurRenderPass>(Shader::Find("Hidden/Radial Blur"));
}

void RadialBlurRendererFeature::AddRenderPasses(RenderContext& context) {
    _postProcessPass->Setup(context.CameraColor(), _timing);
    context.Enqueue(*_postProcessPass);
}
