#pragma once

#include "core/time/LerpBase.h"
#include "ui2d/widget/CockpitBase.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

/// Holds a camera's last picture over the screen, and fades from it to whatever has come since.
class CameraFade : public CockpitBase {
public:
    static void Reflect(engine::Type<CameraFade>& type);

    /// Takes the picture that the camera draws in this frame. It is ready in the next.
    void SetScreen(engine::Camera* camera);
    /// True also when there was no picture to take.
    bool IsReady() const { return m_Ready; }
    /// Shows the picture; with a `timer` above 0 it stays transparent.
    void View(float timer);
    /// Fades the picture away in `timer` seconds, and then frees all saved pictures.
    void FadeStart(float timer);
    /// One step of the fade.
    void CulcAlpha();
    /// A picture is shown at full strength.
    bool CoversScreen() const;

    /// The middle 16:9 of a picture, in texture coordinates.
    static engine::Rect CropOf(engine::Vector2Int size);

private:
    void InOriginal() override { ChangeJob(m_Job_In); }
    void Job_In() override { ChangeJob(m_Job_Loop); }
    void Job_Out() override;

    engine::Routine Capture();
    void StartFade(float from, float seconds);

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::RawImage> m_Image;
    LerpFloat m_LerpAlpha;
    bool m_Ready = false;
    engine::Ref<engine::Camera> m_Camera;
};
