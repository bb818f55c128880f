#pragma once

#include "app/FadeMgr.h"
#include "core/time/LerpBase.h"
#include "ui2d/widget/CockpitBase.h"

class Camera_Fade;

namespace engine {
class CanvasGroup;
}

/// A cover for the whole screen. Only FadeMgr drives it.
class CockpitFade : public CockpitBase {
public:
    using OnFadeEnd = std::function<void()>;

    static void Reflect(engine::Type<CockpitFade>& type);

    /// Covers the screen. If it is covered, or being covered, the callback runs at once.
    void FadeOut(FadeMgr::PRIO prio, float timer, OnFadeEnd EndCallback);
    /// Reveals the screen from as far as it is covered. If it is clear, or being revealed, the callback runs
    /// at once.
    void FadeIn(FadeMgr::PRIO prio, float timer, OnFadeEnd EndCallback);
    void SetPrio(FadeMgr::PRIO prio);
    /// One step of the fade.
    void CulcAlpha();
    /// Shown at full strength.
    bool CoversScreen() const;

private:
    void InOriginal() override { ChangeJob(m_Job_In); }
    void Job_In() override { StepFade(OnFadeOutEnd, m_Job_Loop); }
    void Job_Out() override { StepFade(OnFadeInEnd, m_Job_End); }

    void PickPicture();
    void StartFade(float from, float to, float seconds);
    void StepFade(OnFadeEnd& callback, JobFunc next);

    engine::Ref<Camera_Fade> m_FadeCanvasCameraHelper;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Image> m_Image;
    std::vector<std::shared_ptr<engine::Sprite>> m_List;  ///< Each fade-out shows one of these, by lot.
    OnFadeEnd OnFadeInEnd;
    OnFadeEnd OnFadeOutEnd;
    LerpFloat m_LerpAlpha;
};
