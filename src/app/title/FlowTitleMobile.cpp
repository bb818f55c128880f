/*
 * Runs the title screen as two state machines side by side: FlowJob takes the screen from loading
 * to the download flow, and FlowUpdate plays the title call and the music. RequestBootFile starts
 * the sound sequence along with the boot request. The job then rests in UPDATE until a button
 * handler moves it on to END. From there the sound sequence stands still, and ChangeToDownload
 * makes sure that music is playing.
 */
#include "app/title/FlowTitleMobile.h"

#include <fmt/core.h>

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "app/web/CmnWebViewScript.h"
#include "cards/database/CardListDBMgr.h"
#include "core/flow/FlowController.h"
#include "engine/device/Input.h"
#include "engine/device/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "presentation/camera/MasterCameraManager.h"
#include "sound/SoundManager.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/layers/QelPipelineCameraUtil.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/text/RichTextLabel_Extensions.h"

using namespace QelEngineBase;
using engine::Platform;

namespace {

constexpr int kTitleMusic = 10000;
// Seconds.
constexpr float kFadeIn = 1.0f;
constexpr float kFadeOut = 0.5f;

Common2DMgr& Overlays() {
    return *GameArchive::I()->Common2DMgr();
}

// Pads to two digits: 3 becomes "03", 12 stays "12", and 105 keeps all three digits.
void ShowVersionGroup(engine::RichTextLabel* label, int number) {
    if (label) RichTextLabel_Extensions::TrySetText(*label, fmt::format("{:02}", number));
}

}  // namespace

void FlowTitleMobile::Reflect(engine::Type<FlowTitleMobile>& type) {
    type.Base<FlowBaseSeal>();
    type.Field("BOOT_REQUEST_TIME_OUT", &FlowTitleMobile::BOOT_REQUEST_TIME_OUT);
    type.Field("m_Camera", &FlowTitleMobile::m_Camera);
    type.Method("OnClick_TapStart", &FlowTitleMobile::OnClick_TapStart);
    type.Method("OnClick_UpdateButton", &FlowTitleMobile::OnClick_UpdateButton);
    type.Method("OnClick_AgreeTerms", &FlowTitleMobile::OnClick_AgreeTerms);
    type.Method("OnClick_DeleteUserData", &FlowTitleMobile::OnClick_DeleteUserData);
    type.Method("OnClick_DeleteDownloadData", &FlowTitleMobile::OnClick_DeleteDownloadData);
}

// Multi-touch is an input-wide setting, and this flow does not turn it back on. The binder has to
// be found here because FlowStart reads every widget from it.
void FlowTitleMobile::FlowAwake() {
    engine::Input::SetMultiTouch(false);
    m_Binder = SceneObjectBinder<FlowTitleMobileObjectBinder>();
}

void FlowTitleMobile::FlowStart() {
    using enum FlowTitleMobileObjectBinder::OBJECT_BINDER;
    if (m_Camera) QelPipelineCameraUtil::AddFindUISetCamera(m_Camera);
    m_TitleTapStart = m_Binder->Get<Cmn2DScript>(UI_TAP_START);
    m_TitleMenuStart = m_Binder->Get<Cmn2DScript>(UI_MENU);
    m_MajorVerText = m_Binder->Get<engine::RichTextLabel>(UI_MAJOR_VER_TEXT);
    m_MinorVerText = m_Binder->Get<engine::RichTextLabel>(UI_MINOR_VER_TEXT);
    m_PatchVerText = m_Binder->Get<engine::RichTextLabel>(UI_PATCH_VER_TEXT);
    m_UpdateDialog = m_Binder->Get<Cmn2DScript>(UI_UPDATE_DIALOG);
    m_TermsAgreeDialog = m_Binder->Get<Cmn2DScript>(UI_TERMS_AGREE_DIALOG);
    m_InternetErrorDialog = m_Binder->Get<Cmn2DScript>(UI_INTERNET_ERROR_DIALOG);
    m_BootPHP = m_Binder->Get<CmnWebViewScript>(UI_BOOT_PHP);
    m_CameraAccessDialog = m_Binder->Get<Cmn2DScript>(UI_CAMERA_ACCESS_DIALOG);
    m_SoundJobno = SOUND_JOBNO::INIT;
}

// A job that has to wait returns without changing the job, and so is tested again on the next
// call.
void FlowTitleMobile::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD: return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT:
            if (GameArchive::I()->IsLoadEnd()) Reveal();
            return;
        case JOBNO::BOOT_LOAD:
            // The title call starts together with the request, so both wait for the fade-in to
            // finish.
            if (!FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) RequestBootFile();
            return;
        case JOBNO::BOOT_WAIT: return WaitForBootFile();
        case JOBNO::CAMERA_CHECK:
            // With the permission already granted, the explaining dialog is skipped.
            if (Platform::HasPermission(Platform::kCameraPermission)) return ChangeJob(JOBNO::PREPARA);
            Base2D::In2D(m_CameraAccessDialog);
            return ChangeJob(JOBNO::CAMERA_WAIT);
        case JOBNO::CAMERA_WAIT:
            if (!Base2D::IsProdEnd2D(m_CameraAccessDialog)) return;
            // The system's question comes only after the dialog is done. The answer is not waited
            // for: the title goes on whether the camera is granted or refused.
            Platform::RequestPermission(Platform::kCameraPermission);
            return ChangeJob(JOBNO::PREPARA);
        case JOBNO::PREPARA:
            // The tap prompt and the menu appear only now, just before the job in which
            // OnClick_TapStart accepts a tap.
            Base2D::In2D(m_TitleTapStart);
            Base2D::In2D(m_TitleMenuStart);
            return ChangeJob(JOBNO::UPDATE);
        case JOBNO::END:
            // The flow changes only when the fade-out is complete, so the switch happens behind
            // it.
            if (!FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) ChangeToDownload();
            return;
        // Nothing to poll: UPDATE is left by a button handler, and END_WAIT lasts until the flow
        // change takes hold.
        case JOBNO::UPDATE:
        case JOBNO::END_WAIT: return;
    }
}

// The title call in two parts, and then the music.
void FlowTitleMobile::FlowUpdate() {
    // Relies on the order of the job enum: END and END_WAIT come after UPDATE. Without this stop,
    // a voice or the music could still start while the title is fading out.
    if (CurrentJobno() > JOBNO::UPDATE) return;
    switch (m_SoundJobno) {
        case SOUND_JOBNO::INIT: break;
        case SOUND_JOBNO::TITLE_CALL:
            // Music and voices left over from before would otherwise sound over the title call.
            SoundManager::I()->StopBGM(0);
            SoundManager::I()->StopVoice();
            Overlays().StopVoice();
            Overlays().PLOX_VOICE_0001()->Play();
            m_SoundJobno = SOUND_JOBNO::TITLE_CALL_2;
            break;
        case SOUND_JOBNO::TITLE_CALL_2:
            // Silence counts as finished, so a voice that was stopped early also lets the sequence
            // move on.
            if (Overlays().PLOX_VOICE_0001()->IsPlaying()) break;
            Overlays().PLOX_VOICE_0002()->Play();
            m_SoundJobno = SOUND_JOBNO::PLAY_BGM;
            break;
        case SOUND_JOBNO::PLAY_BGM:
            if (Overlays().PLOX_VOICE_0002()->IsPlaying()) break;
            SoundManager::I()->PlayBGM(kTitleMusic);
            m_SoundJobno = SOUND_JOBNO::END;
            break;
        // Back to INIT, which does nothing until RequestBootFile sets TITLE_CALL again.
        case SOUND_JOBNO::END: m_SoundJobno = SOUND_JOBNO::INIT; break;
    }
}

// Called by FlowJob once loading has ended. The version numbers are filled in before the fade-in
// starts, so they are never seen changing.
void FlowTitleMobile::Reveal() {
    ShowVersionGroup(m_MajorVerText, MobileSettingMgr::GetConvertMajorVersion());
    ShowVersionGroup(m_MinorVerText, MobileSettingMgr::GetConvertMinorVersion());
    ShowVersionGroup(m_PatchVerText, MobileSettingMgr::GetConvertPatchVersion());
    FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, kFadeIn);
    Base2D::Out2D(Overlays().CockpitLoading());
    MasterCameraManager::I()->SetActive(false);
    ChangeJob(JOBNO::BOOT_LOAD);
}

// Setting the sound job only arms the title call; the next FlowUpdate plays it.
void FlowTitleMobile::RequestBootFile() {
    m_SoundJobno = SOUND_JOBNO::TITLE_CALL;
    m_Request = engine::WebRequest::Get(MobileSettingMgr::GetURL(MobileSettingMgr::URL_TYPE::BOOT_FILE));
    Base2D::In2D(Overlays().CockpitConnecting());
    Base2D::In2D(m_BootPHP);
    ChangeJob(JOBNO::BOOT_WAIT);
}

void FlowTitleMobile::WaitForBootFile() {
    // A timed-out request is aborted but still has to pass the IsDone test below. With the default
    // of 3 seconds, a silent server holds the title up for about that long.
    if (IsWaitTimer(BOOT_REQUEST_TIME_OUT)) m_Request->Abort();
    if (!m_Request->IsDone()) return;
    // A failed or aborted request is simply not read. The title carries on to the camera check
    // with the settings it already has.
    if (m_Request->Succeeded()) GameArchive::I()->MobileSettingMgr()->ReadBootFile(m_Request->Body());
    m_Request.reset();
    Base2D::Out2D(Overlays().CockpitConnecting());
    Base2D::Out2D(m_BootPHP);
    ChangeJob(JOBNO::CAMERA_CHECK);
}

// The common way out, for a tap with the terms already agreed and for the agree button. Moving to
// END also makes OnClick_TapStart ignore further taps.
void FlowTitleMobile::FadeOutToDownload() {
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeOut, FadeMgr::TYPE::_NORMAL);
    Base2D::In2D(Overlays().CockpitConnecting());
    ChangeJob(JOBNO::END);
}

void FlowTitleMobile::ChangeToDownload() {
    SoundManager::I()->StopVoice();
    // A tap during the title call leaves before PLAY_BGM was reached, so the music is started
    // here. Music that is already playing is left alone and does not start over.
    if (!SoundManager::I()->IsPlayingBGM()) SoundManager::I()->PlayBGM(kTitleMusic);
    FlowController::I()->ChangeFlow(FLOW::DOWNLOAD);
    ChangeJob(JOBNO::END_WAIT);
}

void FlowTitleMobile::OnClick_TapStart() {
    // The job stays UPDATE while a dialog is open, so this test alone does not block a second tap;
    // the prompt is sent out for that.
    if (CurrentJobno() != JOBNO::UPDATE) return;
    Base2D::Out2D(m_TitleTapStart);
    Overlays().StopVoice();
    Overlays().PLOX_SE_0030()->Play();

    // The order decides which dialog wins. A needed update comes before the terms, so a player who
    // lacks both sees only the update dialog. The network matters only when the terms still have
    // to be shown: with them agreed, the title goes on to the download even offline.
    if (GameArchive::I()->MobileSettingMgr()->IsAppUpdate()) {
        Base2D::In2D(m_UpdateDialog);
    } else if (MobileSettingMgr::IsTermsAgree()) {
        FadeOutToDownload();
    } else {
        Base2D::In2D(Platform::IsNetworkReachable() ? m_TermsAgreeDialog : m_InternetErrorDialog);
    }
}

// The job stays at UPDATE, so opening the store page does not let the player past the title.
void FlowTitleMobile::OnClick_UpdateButton() {
    Platform::OpenInBrowser(MobileSettingMgr::GetURL(MobileSettingMgr::URL_TYPE::APP_STORE));
}

void FlowTitleMobile::OnClick_AgreeTerms() {
    MobileSettingMgr::AgreeTerms();
    FadeOutToDownload();
}

// Takes the terms and info-view-time files along with the user's card database. Downloaded data is
// left to OnClick_DeleteDownloadData.
void FlowTitleMobile::OnClick_DeleteUserData() {
    CardListDBMgr::I()->DeleteUserDB();
    MobileSettingMgr::DeleteTermsAgreeFile();
    MobileSettingMgr::DeleteInfoViewTimeFile();
}

void FlowTitleMobile::OnClick_DeleteDownloadData() {
    // The flag goes first, so that it never vouches for files that are gone.
    if (MobileSettingMgr::DeleteDLSuccessFile()) MobileSettingMgr::DeleteDownloadDataFile();
}
