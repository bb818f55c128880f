/*
 * Names the parameters of the volume effects for reflection, blends them by weight, and puts
 * ambient occlusion into a camera's passes. The volume effects only hold values here, which
 * PostProcessor reads once they are blended. AmbientOcclusion is both feature and pass: it
 * enqueues itself, and its Execute hands the work to PostProcessor::Occlude.
 */
#include "engine/render/PostEffects.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcessor.h"

namespace engine {

void Bloom::Reflect(Type<Bloom>& type) {
    type.Base<VolumeEffect>();
    ReflectParameter(type, "threshold", &Bloom::threshold);
    ReflectParameter(type, "intensity", &Bloom::intensity);
    ReflectParameter(type, "scatter", &Bloom::scatter);
    ReflectParameter(type, "tint", &Bloom::tint);
}

// A new parameter needs a line here as well as in Reflect, or blending leaves it at its old value.
void Bloom::Blend(const Bloom& other, float weight) {
    threshold.Blend(other.threshold, weight);
    intensity.Blend(other.intensity, weight);
    scatter.Blend(other.scatter, weight);
    tint.Blend(other.tint, weight);
}

void ColorAdjustments::Reflect(Type<ColorAdjustments>& type) {
    type.Base<VolumeEffect>();
    ReflectParameter(type, "postExposure", &ColorAdjustments::postExposure);
    ReflectParameter(type, "contrast", &ColorAdjustments::contrast);
    ReflectParameter(type, "colorFilter", &ColorAdjustments::colorFilter);
    ReflectParameter(type, "hueShift", &ColorAdjustments::hueShift);
    ReflectParameter(type, "saturation", &ColorAdjustments::saturation);
}

void ColorAdjustments::Blend(const ColorAdjustments& other, float weight) {
    postExposure.Blend(other.postExposure, weight);
    contrast.Blend(other.contrast, weight);
    colorFilter.Blend(other.colorFilter, weight);
    hueShift.Blend(other.hueShift, weight);
    saturation.Blend(other.saturation, weight);
}

void DepthOfField::Reflect(Type<DepthOfField>& type) {
    type.Base<VolumeEffect>();
    ReflectParameter(type, "gaussianStart", &DepthOfField::gaussianStart);
    ReflectParameter(type, "gaussianEnd", &DepthOfField::gaussianEnd);
    ReflectParameter(type, "gaussianMaxRadius", &DepthOfField::gaussianMaxRadius);
}

void DepthOfField::Blend(const DepthOfField& other, float weight) {
    gaussianStart.Blend(other.gaussianStart, weight);
    gaussianEnd.Blend(other.gaussianEnd, weight);
    gaussianMaxRadius.Blend(other.gaussianMaxRadius, weight);
    // One overridden parameter is enough to raise the strength. From 0, a volume of weight 0.5
    // gives 0.5, and a second one of the same weight gives 0.75.
    if (other.gaussianStart.overrideState || other.gaussianEnd.overrideState ||
        other.gaussianMaxRadius.overrideState) {
        strength = Lerp(strength, 1.0f, weight);
    }
}

void AmbientOcclusion::Reflect(Type<AmbientOcclusion>& type) {
    type.Base<RenderFeature>();
    type.Field("intensity", &AmbientOcclusion::m_Intensity);
    type.Field("radius", &AmbientOcclusion::m_Radius);
}

void AmbientOcclusion::AddRenderPasses(RenderContext& context) {
    const Camera& camera = context.GetCamera();
    // The event stays at RenderPass's default, AfterSky, which precedes BeforeTransparents.
    if (camera.PostProcessing() && !camera.IsOverlay() && !camera.IsOrthographic()) context.Enqueue(*this);
}

void AmbientOcclusion::Execute(RenderContext& context) {
    // Depth is asked for here and not in AddRenderPasses, because it depends on what the camera
    // has drawn by now.
    if (context.HasDepth())
        PostProcessor::Occlude(context.GetCamera(), context.CameraColor(), m_Intensity, m_Radius);
}

}  // namespace engine
