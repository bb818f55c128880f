/*
 * Lets clips change the post effects of the timeline's volume and puts the stage's look back
 * afterwards. Init finds the volume, the ambient occlusion control and the partial glow below the
 * play base, and FindEffects caches the effects of the volume's profile. SetPostEffect takes a
 * snapshot, the setters then write straight into the live effects, and SetStagePostEffect copies
 * the snapshot back, so the snapshot must come before the first change. Whatever was not found
 * stays null and its calls do nothing.
 */
#include "staging/services/TimelinePostEffect.h"

#include "engine/base/Log.h"
#include "presentation/post/ControlSSAO.h"
#include "util/scene/Utility.h"

using engine::Ref;
using engine::SceneNode;

namespace {

template <class T>
Ref<T> FindOn(SceneNode* playBase, std::string_view nodeName) {
    const Ref<SceneNode> node = qel::Utility::GetObject(playBase, nodeName);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void TimelinePostEffect::Init(SceneNode* playBase) {
    m_Volume = FindOn<engine::Volume>(playBase, "TimelineBoxVolume");
    m_SSAmbientOcclusion = FindOn<ControlSSAO>(playBase, "ControlSSAO");
    m_PartialGlow = FindOn<TimelinePostEffectPartialGlow>(playBase, "TimelinePostEffectPartialGlow");
    // FindEffects dereferences the volume without a check, so both of its callers make sure that
    // there is one.
    if (m_Volume) FindEffects();
}

// Assigning a fresh object drops the cached references together with the saved stage values, so
// Init must run again before further use.
void TimelinePostEffect::End() {
    *this = {};
}

void TimelinePostEffect::SetVolumeProfile(std::shared_ptr<engine::VolumeProfile> profile) {
    if (!profile) return engine::Log::Error("VolumeProfileが未設定");
    if (!m_Volume) return;
    m_Volume->SetSharedProfile(std::move(profile));
    // The cached effects belong to the former profile and must be looked up again, or the setters
    // would go on changing that one.
    FindEffects();
}

void TimelinePostEffect::FindEffects() {
    const engine::VolumeProfile& profile = *m_Volume->Profile();
    m_Bloom = profile.Find<engine::Bloom>();
    m_ColorAdjustments = profile.Find<engine::ColorAdjustments>();
    m_DepthOfField = profile.Find<engine::DepthOfField>();
}

void TimelinePostEffect::SetPostEffect() {
    // Copies the whole effect, its active flag and its parameters alike, so that one assignment
    // restores everything.
    if (m_Bloom) m_StageBloom = *m_Bloom;
    if (m_ColorAdjustments) m_StageColorAdjustments = *m_ColorAdjustments;
    if (m_DepthOfField) m_StageDepthOfField = *m_DepthOfField;
    if (m_SSAmbientOcclusion) m_StageSSAmbientOcclusion = m_SSAmbientOcclusion->IsActiveSSAO();
    if (m_PartialGlow) m_PartialGlow->Set();
}

void TimelinePostEffect::SetStagePostEffect() {
    if (m_Bloom) *m_Bloom = m_StageBloom;
    if (m_ColorAdjustments) *m_ColorAdjustments = m_StageColorAdjustments;
    if (m_DepthOfField) *m_DepthOfField = m_StageDepthOfField;
    SetSSAmbientOcclusionActive(m_StageSSAmbientOcclusion);
}

void TimelinePostEffect::SetProdPostEffect() {
    // The order matters: restoring brings back the saved active flag of the depth of field, which
    // is then switched off for the sequence.
    SetStagePostEffect();
    SetDepthOfFieldActive(false);
}

void TimelinePostEffect::SetBloomActive(bool active) {
    if (m_Bloom) m_Bloom->active = active;
}

void TimelinePostEffect::SetSSAmbientOcclusionActive(bool active) {
    if (m_SSAmbientOcclusion) m_SSAmbientOcclusion->SetActiveSSAO(active);
}

void TimelinePostEffect::SetCColorAdjustmentsActive(bool active) {
    if (m_ColorAdjustments) m_ColorAdjustments->active = active;
}

void TimelinePostEffect::SetDepthOfFieldActive(bool active) {
    if (m_DepthOfField) m_DepthOfField->active = active;
}

void TimelinePostEffect::SetBloom(float threshold, float intensity, float scatter) {
    if (!m_Bloom) return;
    // Sets the parameters only; whether the effect shows at all is up to SetBloomActive. The other
    // two parameter setters work alike.
    m_Bloom->threshold.Override(threshold);
    m_Bloom->intensity.Override(intensity);
    m_Bloom->scatter.Override(scatter);
}

void TimelinePostEffect::SetColorAdjustments(float postExposure, float contrast, engine::Color colorFilter,
                                             float hueShift, float saturation) {
    if (!m_ColorAdjustments) return;
    m_ColorAdjustments->postExposure.Override(postExposure);
    m_ColorAdjustments->contrast.Override(contrast);
    m_ColorAdjustments->colorFilter.Override(colorFilter);
    m_ColorAdjustments->hueShift.Override(hueShift);
    m_ColorAdjustments->saturation.Override(saturation);
}

void TimelinePostEffect::SetDepthOfField(float gaussianStart, float gaussianEnd, float gaussianMaxRadius) {
    if (!m_DepthOfField) return;
    m_DepthOfField->gaussianStart.Override(gaussianStart);
    m_DepthOfField->gaussianEnd.Override(gaussianEnd);
    m_DepthOfField->gaussianMaxRadius.Override(gaussianMaxRadius);
}

void TimelinePostEffect::PlayPartialGlow(SceneNode* target, const qel::PostEffectPartialGlow::Param& param) {
    if (m_PartialGlow) m_PartialGlow->Play(target, param);
}

void TimelinePostEffect::PlayEndPartialGlow() {
    if (m_PartialGlow) m_PartialGlow->PlayEnd();
}
