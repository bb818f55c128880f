/*
 * Freezes a camera's picture over the screen and fades it away. SetScreen starts Capture, which
 * has GameArchive save camera pictures for one frame and puts the saved one on m_Image. A caller
 * polls IsReady, then calls View and later FadeStart, after which Job_Out steps m_LerpAlpha to its
 * end and frees the saved pictures.
 */
#include "ui2d/overlays/CameraFade.h"

#include "app/GameArchive.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

void CameraFade::Reflect(Type<CameraFade>& type) {
    type.Base<CockpitBase>();
    type.Field("m_CanvasGroup", &CameraFade::m_CanvasGroup);
    type.Field("m_Image", &CameraFade::m_Image);
}

void CameraFade::SetScreen(Camera* camera) {
    m_Ready = false;
    m_Camera = camera;
    StartRoutine(Capture());
}

Routine CameraFade::Capture() {
    const Ref<GameArchive> archive = GameArchive::I();
    archive->SetIsSaveCameraTexture(true);
    // Gives the camera a frame to draw while saving is on; the lookup below needs the result.
    co_yield NextFrame{};

    // Without a picture the image would be white, or show an earlier one.
    m_Image->SetAlpha(0.0f);
    if (const auto saved = archive->RenderTexList().find(m_Camera.Id());
        saved != archive->RenderTexList().end()) {
        const std::shared_ptr<RenderTexture>& picture = saved->second;
        Log::Info("SetScreen rendertexture w:{0}, h:{1}", picture->Width(), picture->Height());
        m_Image->SetAlpha(1.0f);
        m_Image->SetTexture(picture);
        m_Image->SetUvRect(CropOf(picture->Size()));
    }
    if (m_Camera) m_Camera->SetTargetTexture(nullptr);
    archive->SetIsSaveCameraTexture(false);
    // Set last, so that whoever polls IsReady finds the texture, the crop and the camera's target
    // already settled.
    m_Ready = true;
}

Rect CameraFade::CropOf(Vector2Int size) {
    const auto margin = [](int whole, int kept) {
        return static_cast<float>(whole - kept) * 0.5f / static_cast<float>(whole);
    };
    // Whole units of 16 and 9 decide which side is cut. 1600x1200 gives 133 >= 100, so 900 rows
    // are kept and the result is {0, 0.125, 1, 0.75}; 2400x1080 gives 120 < 150, so 1920 columns
    // are kept and the result is {0.1, 0, 0.8, 1}.
    if (size.y / 9 >= size.x / 16) {
        const float below = margin(size.y, size.x / 16 * 9);
        return {0.0f, below, 1.0f, 1.0f - 2.0f * below};
    }
    const float beside = margin(size.x, size.y / 9 * 16);
    return {beside, 0.0f, 1.0f - 2.0f * beside, 1.0f};
}

void CameraFade::View(float timer) {
    if (!m_CanvasGroup) return;
    if (timer > 0.0f) {
        StartFade(0.0f, timer);
    } else {
        m_CanvasGroup->SetAlpha(1.0f);
    }
    In();
}

void CameraFade::FadeStart(float timer) {
    if (!m_CanvasGroup) return;
    StartFade(1.0f, timer);
    Out();
}

void CameraFade::StartFade(float from, float seconds) {
    m_CanvasGroup->SetAlpha(from);
    m_LerpAlpha.SetValue(from);
    m_LerpAlpha.Start(0.0f, seconds);
}

void CameraFade::CulcAlpha() {
    m_LerpAlpha.Update();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(m_LerpAlpha.Value());
}

bool CameraFade::CoversScreen() const {
    return m_Image && m_Image->IsActiveAndEnabled() && m_Image->GetTexture() &&
           m_Image->GetColor().a >= 1.0f && m_CanvasGroup && m_CanvasGroup->Alpha() >= 1.0f;
}

void CameraFade::Job_Out() {
    CulcAlpha();
    if (m_LerpAlpha.IsActive()) return;
    // The archive's list is emptied before the release, so no later lookup can find a released
    // picture. This covers the pictures of all cameras, not just m_Camera.
    for (const auto& [camera, picture] : std::exchange(GameArchive::I()->RenderTexList(), {}))
        picture->Release();
    Log::Info("CameraFade:Clear");
    ChangeJob(m_Job_End);
}
