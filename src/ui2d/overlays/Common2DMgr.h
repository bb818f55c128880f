#pragma once

#include "engine/media/AudioSource.h"
#include "ui2d/overlays/BusyIndicators.h"
#include "ui2d/overlays/CameraFade.h"
#include "ui2d/overlays/CockpitFade.h"

class TapReaction_002D;

/// The overlays and sounds that all scenes share; GameArchive keeps it. It also answers each touch with a
/// ripple.
class Common2DMgr : public QelEngineBase::QelBaseAgent {
public:
    static constexpr std::string_view CLASS_NAME = "Common2DMgr";

    static void Reflect(engine::Type<Common2DMgr>& type);

    /// Stands in for a picture that is loading. May be null.
    const std::shared_ptr<engine::Sprite>& CmnItemLoading_00() const { return m_CmnItemLoading_00; }
    engine::Ref<::CockpitFade> CockpitFade() const { return m_CockpitFade; }
    /// The battle's cover.
    engine::Ref<::CockpitFade> CockpitLoading_01() const { return m_CockpitLoading_01; }
    engine::Ref<::CockpitLoading> CockpitLoading() const { return m_CockpitLoading; }
    engine::Ref<::CockpitConnecting> CockpitConnecting() const { return m_CockpitConnecting; }
    engine::Ref<::CameraFade> CameraFade() const { return m_CameraFade; }

    // Built-in sounds, which play before any content is there: select, pop-up, start, error, two title calls.
    engine::Ref<engine::AudioSource> PLOX_SE_0001() const { return m_PLOX_SE_0001; }
    engine::Ref<engine::AudioSource> PLOX_SE_0002() const { return m_PLOX_SE_0002; }
    engine::Ref<engine::AudioSource> PLOX_SE_0030() const { return m_PLOX_SE_0030; }
    engine::Ref<engine::AudioSource> PLOX_SE_0006() const { return m_PLOX_SE_0006; }
    engine::Ref<engine::AudioSource> PLOX_VOICE_0001() const { return m_PLOX_VOICE_0001; }
    engine::Ref<engine::AudioSource> PLOX_VOICE_0002() const { return m_PLOX_VOICE_0002; }
    void StopVoice();
    /// One of the fades or the held picture hides the whole screen.
    bool CoversScreen() const;

    /// In canvas units from the middle of the screen. Nothing happens while all ripples are in use.
    void PlayTapReaction(float touchPos_x, float touchPos_y);

private:
    void OnUpdate() override;

    engine::Ref<engine::SceneNode> m_CanvasTransform;
    engine::Ref<engine::RectTransform> m_SystemOverlayRectTransform;
    std::shared_ptr<engine::Sprite> m_CmnItemLoading_00;
    std::vector<engine::Ref<TapReaction_002D>> m_TapReaction2DList;
    engine::Ref<::CockpitFade> m_CockpitFade;
    engine::Ref<::CockpitFade> m_CockpitLoading_01;
    engine::Ref<::CockpitLoading> m_CockpitLoading;
    engine::Ref<::CockpitConnecting> m_CockpitConnecting;
    engine::Ref<::CameraFade> m_CameraFade;
    engine::Ref<engine::AudioSource> m_PLOX_SE_0001;
    engine::Ref<engine::AudioSource> m_PLOX_SE_0002;
    engine::Ref<engine::AudioSource> m_PLOX_SE_0030;
    engine::Ref<engine::AudioSource> m_PLOX_SE_0006;
    engine::Ref<engine::AudioSource> m_PLOX_VOICE_0001;
    engine::Ref<engine::AudioSource> m_PLOX_VOICE_0002;
};
