#pragma once

#include "engine/render/RenderPass.h"
#include "engine/render/Volume.h"

namespace engine {

/// Light that spills from what is bright.
class Bloom final : public VolumeEffectOf<Bloom> {
public:
    static void Reflect(Type<Bloom>& type);
    void Blend(const Bloom& other, float weight);

    VolumeParameter<float> threshold{0.9f};  ///< White is 1; what glows can reach 4.
    VolumeParameter<float> intensity{0.0f};
    VolumeParameter<float> scatter{0.7f};  ///< How far it spreads, from 0 to 1.
    VolumeParameter<Color> tint{Color::White()};
};

class ColorAdjustments final : public VolumeEffectOf<ColorAdjustments> {
public:
    static void Reflect(Type<ColorAdjustments>& type);
    void Blend(const ColorAdjustments& other, float weight);

    VolumeParameter<float> postExposure{0.0f};  ///< Stops.
    VolumeParameter<float> contrast{0.0f};      ///< -100 to 100.
    VolumeParameter<Color> colorFilter{Color::White()};
    VolumeParameter<float> hueShift{0.0f};    ///< Degrees.
    VolumeParameter<float> saturation{0.0f};  ///< -100 to 100.
};

/// Blurs what is far away. It is on while a volume overrides any of its parameters.
class DepthOfField final : public VolumeEffectOf<DepthOfField> {
public:
    static void Reflect(Type<DepthOfField>& type);
    void Blend(const DepthOfField& other, float weight);

    VolumeParameter<float> gaussianStart{10.0f};     ///< The distance where the blur begins.
    VolumeParameter<float> gaussianEnd{30.0f};       ///< The distance where it is full.
    VolumeParameter<float> gaussianMaxRadius{1.0f};  ///< 0.5 to 1.5.
    float strength = 0.0f;                           ///< After blending: how much the volumes ask for it.
};

/// Darkens creases and contacts, for base cameras with post-processing.
class AmbientOcclusion final : public RenderFeature, private RenderPass {
public:
    static void Reflect(Type<AmbientOcclusion>& type);

    void AddRenderPasses(RenderContext& context) override;

private:
    void Execute(RenderContext& context) override;

    float m_Intensity = 1.0f;
    float m_Radius = 0.25f;  ///< In world units.
};

}  // namespace engine
