/*
 * Runs one partial glow at a time in a fixed order: Set attaches the effect to the camera, Play
 * configures and starts it, and PlayEnd stops it and releases its clones.
 */
#include "staging/services/TimelinePostEffectPartialGlow.h"

#include "engine/render/Camera.h"

void TimelinePostEffectPartialGlow::Reflect(engine::Type<TimelinePostEffectPartialGlow>& type) {
    type.Field("m_TargetCamera", &TimelinePostEffectPartialGlow::m_TargetCamera);
    type.Field("m_SettingObject", &TimelinePostEffectPartialGlow::m_SettingObject);
}

void TimelinePostEffectPartialGlow::Set() {
    m_PartialGlow =
        m_SettingObject->GetComponent<qel::PostEffectPartialGlow>()->AttachToCamera(m_TargetCamera);
    m_TargetObj = nullptr;
    m_Playing = false;
}

void TimelinePostEffectPartialGlow::Play(engine::SceneNode* target,
                                         const qel::PostEffectPartialGlow::Param& param) {
    m_TargetObj = target;
    const bool wasActive = m_TargetObj->ActiveSelf();
    // The target's own switch is on only during the setup and is then put back, so a hidden target
    // stays hidden afterwards.
    m_TargetObj->SetActive(true);
    m_PartialGlow->SetParam(std::make_shared<qel::PostEffectPartialGlow::Param>(param));
    m_PartialGlow->SetLayer(m_TargetObj, true);
    m_PartialGlow->StartPostEffect();
    m_TargetObj->SetActive(wasActive);
    m_Playing = true;
}

void TimelinePostEffectPartialGlow::PlayEnd() {
    // The flag is cleared as it is tested, so a second PlayEnd, or one before any Play, never
    // reaches m_PartialGlow.
    if (!std::exchange(m_Playing, false)) return;
    m_PartialGlow->StopPostEffect();
    m_PartialGlow->ReleaseCloneObjs();
}
