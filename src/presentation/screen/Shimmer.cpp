/*
 * Hands the blended shift to the first material and redraws the camera picture through it, when
 * the base class finds the effect valid.
 */
#include "presentation/screen/Shimmer.h"

using namespace engine;

void Shimmer::Reflect(Type<Shimmer>& type) {
    type.Base<VolumeEffect>();
    ReflectParameter(type, "Power", &Shimmer::Power);
}

void ShimmerPass::Execute(RenderContext& context) {
    if (!IsValidPostProcessing(context)) return;
    GetMaterial(0).SetInt("_Power", GetVolume().Power.value);
    QelEngineBase::ApplyScreenEffect(GetScreenRenderTargetIdentifier(), GetMaterial(0));
}
