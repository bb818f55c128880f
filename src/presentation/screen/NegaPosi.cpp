/*
 * Draws the renderers that are to keep their colours into a temporary mask, then redraws the
 * camera picture through the first material, which receives that mask along with the disc's centre
 * and range. Execute works on the target and the blended volume stored by the base class's Setup,
 * so Setup has to run before it for each camera.
 */
#include "presentation/screen/NegaPosi.h"

using namespace engine;

void NegaPosi::Reflect(Type<NegaPosi>& type) {
    type.Base<VolumeEffect>();
    ReflectParameter(type, "Range", &NegaPosi::Range);
    ReflectParameter(type, "Center_X", &NegaPosi::Center_X);
    ReflectParameter(type, "Center_Y", &NegaPosi::Center_Y);
}

void NegaPosi::Blend(const NegaPosi& other, float weight) {
    Range.Blend(other.Range, weight);
    Center_X.Blend(other.Center_X, weight);
    Center_Y.Blend(other.Center_Y, weight);
}

NegaPosiPass::NegaPosiPass(const MaterialList& materials, LayerMask layerMask)
    : QelPostProcessingRenderPassBase(materials),
      m_FilteringSettings{.tags = {"NegaposiDraw"}, .queues = kOpaqueQueues, .layers = layerMask} {}

void NegaPosiPass::Execute(RenderContext& context) {
    if (!IsValidPostProcessing(context)) return;

    constexpr int kDepthBits = 24;
    const std::shared_ptr<RenderTexture> mask = RenderTexture::Temporary(context.Size(), kDepthBits);
    mask->SetFilter(TextureFilter::Point);
    Clear(*mask, Color::Clear());
    // Drawn into the mask and not the camera picture, which stays untouched until the screen
    // effect below.
    context.DrawRenderers(m_FilteringSettings, mask.get());

    Material& material = GetMaterial(0);
    material.SetTexture("_CharactorTexture", mask);
    material.SetVector("_CenterPos", {GetVolume().Center_X.value, GetVolume().Center_Y.value, 0.0f, 0.0f});
    material.SetFloat("_Range", GetVolume().Range.value);
    QelEngineBase::ApplyScreenEffect(GetScreenRenderTargetIdentifier(), material);
    // Takes the temporary mask off the material again, so that the material does not refer to it
    // between passes.
    material.SetTexture("_CharactorTexture", nullptr);
}

void NegaPosiRenderFeature::Reflect(Type<NegaPosiRenderFeature>& type) {
    type.Base<QelPostProcessingRenderFeature>();
    type.Field("LayerMask", &NegaPosiRenderFeature::LayerMask);
}

// Replaces the base version, which passes on the materials alone and would leave the pass with a
// default layer mask.
void NegaPosiRenderFeature::Create() {
    m_Pass = std::make_unique<NegaPosiPass>(_PostProcessingMaterials, LayerMask);
}
