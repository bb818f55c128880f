#pragma once

#include "engine/render/PostEffects.h"
#include "staging/services/TimelinePostEffectPartialGlow.h"

class ControlSSAO;

/// The post effects of staging: those of the volume "TimelineBoxVolume", ambient occlusion and the partial
/// glow. What a clip changes lasts to the end of its sequence. An effect that is missing is left out.
class TimelinePostEffect {
public:
    void Init(engine::SceneNode* playBase);
    void End();
    void Update(float /*delta*/) {}
    void ClearData() {}
    void SetVolumeProfile(std::shared_ptr<engine::VolumeProfile> profile);

    /// Remembers the present values as the stage's, and attaches the partial glow.
    void SetPostEffect();
    /// Brings the stage's values back.
    void SetStagePostEffect();
    /// The same, without depth of field: how each sequence starts.
    void SetProdPostEffect();

    void SetBloomActive(bool active);
    void SetSSAmbientOcclusionActive(bool active);
    void SetCColorAdjustmentsActive(bool active);
    void SetDepthOfFieldActive(bool active);

    // These override the values, and leave the effect's switch alone.

    void SetBloom(float threshold, float intensity, float scatter);
    void SetColorAdjustments(float postExposure, float contrast, engine::Color colorFilter, float hueShift,
                             float saturation);
    void SetDepthOfField(float gaussianStart, float gaussianEnd, float gaussianMaxRadius);

    void PlayPartialGlow(engine::SceneNode* target, const qel::PostEffectPartialGlow::Param& param);
    void PlayEndPartialGlow();

private:
    void FindEffects();

    engine::Ref<engine::Volume> m_Volume;
    std::shared_ptr<engine::Bloom> m_Bloom;
    std::shared_ptr<engine::ColorAdjustments> m_ColorAdjustments;
    std::shared_ptr<engine::DepthOfField> m_DepthOfField;
    engine::Ref<ControlSSAO> m_SSAmbientOcclusion;
    engine::Ref<TimelinePostEffectPartialGlow> m_PartialGlow;

    engine::Bloom m_StageBloom;
    engine::ColorAdjustments m_StageColorAdjustments;
    engine::DepthOfField m_StageDepthOfField;
    bool m_StageSSAmbientOcclusion = false;
};
