/*
 * Fades a full-screen cover in and out and reports the end of each fade through a callback.
 * FadeOut and FadeIn set up m_LerpAlpha and switch the job; Job_In and Job_Out then call StepFade
 * until the lerp stops. Each direction keeps its own callback member.
 */
#include "ui2d/overlays/CockpitFade.h"

#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui2d/layers/UISets.h"

void CockpitFade::Reflect(engine::Type<CockpitFade>& type) {
    type.Base<CockpitBase>();
    type.Field("m_FadeCanvasCameraHelper", &CockpitFade::m_FadeCanvasCameraHelper);
    type.Field("m_CanvasGroup", &CockpitFade::m_CanvasGroup);
    type.Field("m_Image", &CockpitFade::m_Image);
    type.Field("m_List", &CockpitFade::m_List);
}

void CockpitFade::FadeOut(FadeMgr::PRIO prio, float timer, OnFadeEnd EndCallback) {
    if (IsProd()) {
        if (EndCallback) EndCallback();
        return;
    }
    PickPicture();
    StartFade(0.0f, 1.0f, timer);
    SetPrio(prio);
    In();
    OnFadeOutEnd = std::move(EndCallback);
}

void CockpitFade::FadeIn(FadeMgr::PRIO prio, float timer, OnFadeEnd EndCallback) {
    if (!IsProd()) {
        if (EndCallback) EndCallback();
        return;
    }
    // A reveal always starts from full cover, even when it overtakes a fade-out that is still under way.
    StartFade(1.0f, 0.0f, timer);
    SetPrio(prio);
    Out();
    OnFadeInEnd = std::move(EndCallback);
}

void CockpitFade::SetPrio(FadeMgr::PRIO prio) {
    if (!m_FadeCanvasCameraHelper) return;
    // Only _BOTTOM goes to the lower depth; any other priority puts the cover on top.
    m_FadeCanvasCameraHelper->depth =
        prio == FadeMgr::PRIO::_BOTTOM ? CAMERA_DEPTH::DEFAULT_2D_BOTTOM : CAMERA_DEPTH::DEFAULT_2D_TOP;
}

void CockpitFade::CulcAlpha() {
    m_LerpAlpha.Update();
    m_CanvasGroup->SetAlpha(m_LerpAlpha.Value());
}

bool CockpitFade::CoversScreen() const {
    return m_Image && m_Image->IsActiveAndEnabled() && m_Image->GetColor().a >= 1.0f && m_CanvasGroup &&
           m_CanvasGroup->Alpha() >= 1.0f;
}

void CockpitFade::PickPicture() {
    if (!m_Image || m_List.empty()) return;
    const int lot = engine::Random::Shared().Range(0, static_cast<int>(m_List.size()));
    // An empty slot in the list leaves the sprite of the last fade in place.
    if (m_List.at(lot)) m_Image->SetSprite(m_List[lot]);
}

void CockpitFade::StartFade(float from, float to, float seconds) {
    // The group gets its starting alpha here as well, so it doesn't keep the old one until the
    // first step.
    m_CanvasGroup->SetAlpha(from);
    m_LerpAlpha.SetValue(from);
    m_LerpAlpha.Start(to, seconds);
}

void CockpitFade::StepFade(OnFadeEnd& callback, JobFunc next) {
    CulcAlpha();
    if (m_LerpAlpha.IsActive()) return;
    // The job changes first, and the callback is moved out of its member before it runs. A
    // callback may therefore start the next fade at once: neither its new job nor its new callback
    // is overwritten afterwards.
    ChangeJob(next);
    if (const OnFadeEnd end = std::exchange(callback, {})) end();
}
