/*
 * Declares the title flow, the binder that names its scene widgets, and the jobs it steps through.
 * The flow fetches its widgets from the binder by enum value, and the scene reaches its button
 * handlers through the names given in Reflect. Job and sound progress are kept in separate enums,
 * because the title call plays on while the jobs move ahead.
 */
#pragma once

#include "core/flow/FlowBase.h"
#include "engine/base/Enum.h"
#include "engine/device/WebRequest.h"

namespace engine {
class Camera;
class RichTextLabel;
}  // namespace engine

class Cmn2DScript;
class CmnWebViewScript;

class FlowTitleMobileObjectBinder : public ObjectBinder {
public:
    // The values are slot numbers and NUM is their count, 10 here, which the constructor hands to
    // the base. A new slot must go before NUM, and one put in the middle shifts the numbers after
    // it.
    enum OBJECT_BINDER {
        UI_TAP_START,
        UI_MENU,
        UI_MAJOR_VER_TEXT,
        UI_MINOR_VER_TEXT,
        UI_PATCH_VER_TEXT,
        UI_UPDATE_DIALOG,
        UI_TERMS_AGREE_DIALOG,
        UI_INTERNET_ERROR_DIALOG,
        UI_BOOT_PHP,
        UI_CAMERA_ACCESS_DIALOG,
        NUM
    };
    FlowTitleMobileObjectBinder() : ObjectBinder(NUM) {}
};

// The order matters: FlowUpdate stops the sound sequence for every job greater than UPDATE. A job
// in which the title call should still play belongs before it.
enum class FlowTitleMobileJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    BOOT_LOAD,
    BOOT_WAIT,
    CAMERA_CHECK,
    CAMERA_WAIT,
    PREPARA,
    UPDATE,
    END,
    END_WAIT
};

/// The title. It reads the boot file and asks for the camera; after the tap it insists on a current
/// application and on the terms, and goes on to the download. The scene's buttons close the dialogs.
class FlowTitleMobile : public FlowBase<FlowTitleMobileJob> {
public:
    enum class SOUND_JOBNO { INIT, TITLE_CALL, TITLE_CALL_2, PLAY_BGM, END };
    using SoundJobnoCompare = engine::EnumKeyCompare<SOUND_JOBNO>;

    static void Reflect(engine::Type<FlowTitleMobile>& type);

    void OnClick_TapStart();
    void OnClick_UpdateButton();
    void OnClick_AgreeTerms();
    void OnClick_DeleteUserData();
    void OnClick_DeleteDownloadData();

private:
    void FlowAwake() override;
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;
    void FlowUpdate() override;

    void Reveal();
    void RequestBootFile();
    void WaitForBootFile();
    void FadeOutToDownload();
    void ChangeToDownload();

    float BOOT_REQUEST_TIME_OUT = 3.0f;  ///< Seconds.
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<FlowTitleMobileObjectBinder> m_Binder;
    // Held only during BOOT_WAIT: RequestBootFile creates it, and WaitForBootFile releases it when
    // the request is done.
    std::unique_ptr<engine::WebRequest> m_Request;

    engine::Ref<Cmn2DScript> m_TitleTapStart;
    engine::Ref<Cmn2DScript> m_TitleMenuStart;
    engine::Ref<engine::RichTextLabel> m_MajorVerText;
    engine::Ref<engine::RichTextLabel> m_MinorVerText;
    engine::Ref<engine::RichTextLabel> m_PatchVerText;
    engine::Ref<Cmn2DScript> m_UpdateDialog;
    engine::Ref<Cmn2DScript> m_TermsAgreeDialog;
    engine::Ref<Cmn2DScript> m_InternetErrorDialog;
    engine::Ref<CmnWebViewScript> m_BootPHP;
    engine::Ref<Cmn2DScript> m_CameraAccessDialog;

    // Advanced by FlowUpdate, independently of the job.
    SOUND_JOBNO m_SoundJobno = SOUND_JOBNO::INIT;
};
