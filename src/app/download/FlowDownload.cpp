/*
 * Updates the content from the server and then loads it, or returns to the title. FlowJob drives
 * the screen, while LoadAssetPackCoroutine does the network work alongside it. The two meet in
 * shared flags: the routine sets m_DownloadEnd when the content is ready, and a button sets
 * m_isDownloadStart to let the routine go on. Steps that may throw run inside Attempt, which moves
 * the flow to DOWNLOAD_ERROR; the routine must then end at once.
 */
#include "app/download/FlowDownload.h"

#include "app/FadeMgr.h"
#include "app/GameArchive.h"
#include "app/download/DownloadPlan.h"
#include "content/MasteringToolSetting.h"
#include "content/tables/ContentJson.h"
#include "core/flow/FlowController.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/device/Platform.h"
#include "engine/device/WebRequest.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/camera/MasterCameraManager.h"
#include "sound/SoundManager.h"
#include "ui2d/display/Cmn2DScript.h"
#include "ui2d/layers/QelPipelineCameraUtil.h"
#include "ui2d/overlays/Common2DMgr.h"
#include "ui2d/text/RichTextLabel_Extensions.h"
#include "util/system/Storage.h"

using namespace QelEngineBase;
using engine::Log;
using engine::WebRequest;
namespace fs = std::filesystem;

namespace {

// Seconds.
constexpr float kFadeIn = 1.0f;
constexpr float kFadeOut = 0.5f;
constexpr float kPause = 0.5f;  ///< Before an error is shown, and before leaving.
constexpr float kPollInterval = 0.1f;

constexpr int64_t kMegabyte = 1 << 20;
// Has to match the scene's text exactly, full-width letters included, or the size will not appear
// in the question.
constexpr std::string_view kSizeBlank = "ｘｘｘMB";
// The order matters: the routine passes the first body to DownloadPlan as the revision list and
// the second as the forced list.
constexpr const char* kServerLists[] = {DownloadPlan::ConvertedFatFileInfoFileName,
                                        DownloadPlan::ForceDownloadFileListName};

Common2DMgr& Overlays() {
    return *GameArchive::I()->Common2DMgr();
}

// Ends in a slash. The lists lie directly below this address, the content files one "Android/"
// deeper.
std::string ServerAddress() {
    return fmt::format("{}{}/Android/", engine::Settings::Get("CONTENT_SERVER_ROOT"),
                       MobileSettingMgr::APP_VERSION);
}

fs::path SavePath() {
    return fs::path(engine::Folders::Current().persistent) / MobileSettingMgr::DOWNLOAD_DATA_FILE_NAME;
}

// Also ends when the request has failed, so callers must check the outcome afterwards. The caller
// keeps ownership and must hold the request until this is done.
engine::Routine WaitFor(const WebRequest* request) {
    while (!request->IsDone()) co_yield engine::WaitSeconds(kPollInterval);
}

void RequireSuccess(const WebRequest& request) {
    if (!request.Succeeded()) throw std::runtime_error(request.Error());
}

const engine::Bytes& BodyOf(const WebRequest& request) {
    RequireSuccess(request);
    return request.Body();
}

void PrepareFolder() {
    // The success record goes before the first file is replaced. A fetch that breaks off later
    // then leads to the error dialog, not on into the game with half-updated content.
    if (!MobileSettingMgr::DeleteDLSuccessFile())
        throw std::runtime_error("the old content is still on record");
    Log::Info("Exists Directory:{}", SavePath().string());
    if (fs::create_directories(SavePath())) Log::Info("Create Assets Directory");
}

/// The file is replaced only by a whole body of the listed size.
std::unique_ptr<WebRequest> Fetch(const DownloadPlan::File& file) {
    const fs::path path = SavePath() / file.name;
    // A listed name may contain subfolders, which must exist before the body is written.
    fs::create_directories(path.parent_path());
    return WebRequest::Get(ServerAddress() + "Android/" + engine::EncodePath(file.name),
                           {.file = path, .exactSize = file.size});
}

}  // namespace

// The strings are the names by which data outside the class reaches these members, so renaming a
// member does not call for changing its string.
void FlowDownload::Reflect(engine::Type<FlowDownload>& type) {
    type.Base<FlowBaseSeal>();
    type.Field("m_Camera", &FlowDownload::m_Camera);
    type.Method("OnClick_DownloadStart", &FlowDownload::OnClick_DownloadStart);
    type.Method("OnClick_DownloadRetry", &FlowDownload::OnClick_DownloadRetry);
    type.Method("OnClick_TitleBack", &FlowDownload::OnClick_TitleBack);
}

void FlowDownload::FlowAwake() {
    m_Binder = SceneObjectBinder<FlowDownloadObjectBinder>();
}

void FlowDownload::FlowStart() {
    using enum FlowDownloadObjectBinder::OBJECT_BINDER;
    if (m_Camera) QelPipelineCameraUtil::AddFindUISetCamera(m_Camera);
    m_ProgressScript = m_Binder->Get<Cmn2DScript>(DOWNLOAD_PROGRESS);
    m_ProgressSlider = m_Binder->Get<engine::Slider>(DOWNLOAD_PROGRESS_SLIDER);
    m_ProgressText = m_Binder->Get<engine::RichTextLabel>(DOWNLOAD_PROGRESS_TEXT);
    m_DownloadDialog = m_Binder->Get<Cmn2DScript>(DOWNLOAD_DIALOG);
    m_DownloadText = m_Binder->Get<engine::RubyLabel>(DOWNLOAD_DIALOG_TEXT);
    m_NetErrorDialog = m_Binder->Get<Cmn2DScript>(NET_ERROR_DIALOG);
    m_StorageErrorDialog = m_Binder->Get<Cmn2DScript>(STORAGE_ERROR_DIALOG);
    m_UnknownErrorDialog = m_Binder->Get<Cmn2DScript>(UNKNOWN_ERROR_DIALOG);
    // Kept because AskToConfirm overwrites the label. On a retry the label itself would no longer
    // hold the blank to replace.
    if (m_DownloadText) m_ConfirmText = m_DownloadText->GetText();
}

void FlowDownload::FlowJob(JOBNO Jobno) {
    switch (Jobno) {
        case JOBNO::INIT: return ChangeJob(JOBNO::LOAD);
        case JOBNO::LOAD:
            Base2D::Out2D(Overlays().CockpitConnecting());
            FadeMgr::FadeInStart(FadeMgr::PRIO::_TOP, kFadeIn);
            return ChangeJob(JOBNO::LOAD_WAIT);
        case JOBNO::LOAD_WAIT:
            if (FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
            // In the other modes nothing is fetched, and the flow goes straight to loading.
            m_DownloadEnd =
                MasteringToolSetting::Mode != MasteringToolSetting::MASTERING_MODE::DOWNLOAD_RESOURCE;
            return ChangeJob(m_DownloadEnd ? JOBNO::DOWNLOAD_END : JOBNO::ONLINE_CHECK);
        case JOBNO::ONLINE_CHECK:
            // Being offline is handled as a failure, so that DOWNLOAD_ERROR can still fall back on
            // a complete earlier download.
            return ChangeJob(engine::Platform::IsNetworkReachable() ? JOBNO::DOWNLOAD_INIT
                                                                    : JOBNO::DOWNLOAD_ERROR);
        case JOBNO::DOWNLOAD_INIT:
            // Cleared so that a retry waits for a new confirmation instead of using the last one.
            m_isDownloadStart = false;
            // The job changes first, because the routine may fail within its first step.
            ChangeJob(JOBNO::DOWNLOAD);
            StartRoutine(LoadAssetPackCoroutine());
            return;
        case JOBNO::DOWNLOAD:
            if (m_DownloadEnd) ChangeJob(JOBNO::DOWNLOAD_END);
            return;
        case JOBNO::DOWNLOAD_ERROR:
            if (!IsWaitTimer(kPause)) return;
            // The record is still there if the failure came before PrepareFolder, for instance
            // while fetching the lists. The old content is then untouched and can be used.
            if (!MobileSettingMgr::IsDLSuccess()) return ShowErrorDialog();
            m_DownloadEnd = true;
            return ChangeJob(JOBNO::DOWNLOAD_END);
        case JOBNO::DOWNLOAD_END:
            if (IsWaitTimer(kPause)) FinishDownload();
            return;
        case JOBNO::END:
            // Waits for the fade-out that FinishDownload or OnClick_TitleBack started, so the
            // scene does not change in view.
            if (!GameArchive::I()->IsLoadAddEnd() || FadeMgr::IsFadeRun(FadeMgr::PRIO::_ALL)) return;
            FlowController::I()->ChangeFlow(m_isGoBackTitle ? FLOW::TITLE_MOBILE : FLOW::CARD_BINDER);
            return ChangeJob(JOBNO::END_WAIT);
        case JOBNO::DOWNLOAD_ERROR_WAIT:
        case JOBNO::END_WAIT: return;
    }
}

void FlowDownload::ShowErrorDialog() {
    // The network dialog takes precedence. It also covers a list that arrived but could not be
    // used, since the routine sets m_bServerNotFound for that too.
    if (!engine::Platform::IsNetworkReachable() || m_bServerNotFound) {
        Base2D::In2D(m_NetErrorDialog);
    } else {
        Base2D::In2D(m_IsInsufficientStorage ? m_StorageErrorDialog : m_UnknownErrorDialog);
    }
    Overlays().PLOX_SE_0006()->Play();
    Base2D::Out2D(m_ProgressScript);
    ChangeJob(JOBNO::DOWNLOAD_ERROR_WAIT);
}

void FlowDownload::FinishDownload() {
    Base2D::Out2D(m_ProgressScript);
    SoundManager::I()->LoadSoundGroup(0);
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeOut, FadeMgr::TYPE::_NORMAL);
    Base2D::In2D(Overlays().CockpitLoading());
    GameArchive::I()->LoadAddSystemAll();
    // Restores the record that PrepareFolder deleted, which lets a later failed update fall back
    // on this content.
    MobileSettingMgr::DLSuccess();
    ChangeJob(JOBNO::END);
}

// Skips FinishDownload, so no success is recorded. The UI is handed back to the master camera,
// since FlowStart had given it this scene's own.
void FlowDownload::OnClick_TitleBack() {
    QelPipelineCameraUtil::AddFindUISetCamera(MasterCameraManager::I()->GetCamera());
    FadeMgr::FadeOutStart(FadeMgr::PRIO::_TOP, kFadeOut, FadeMgr::TYPE::_NORMAL);
    m_isGoBackTitle = true;
    ChangeJob(JOBNO::END);
}

// The handler covers the whole body and takes anything derived from std::exception. By the time
// false is returned the job has already changed.
bool FlowDownload::Attempt(const std::function<void()>& step) try {
    step();
    return true;
} catch (const std::exception& error) {
    Log::Warning("The download failed: {}", error.what());
    ChangeJob(JOBNO::DOWNLOAD_ERROR);
    return false;
}

engine::Routine FlowDownload::LoadAssetPackCoroutine() {
    // Left over from a failed try, these would pick the wrong dialog after a retry.
    m_bServerNotFound = m_IsInsufficientStorage = false;

    std::vector<engine::Bytes> lists;
    for (const char* name : kServerLists) {
        const auto request = WebRequest::Get(ServerAddress() + name);
        co_yield WaitFor(request.get());
        // The body is copied into the list, as the request is released at the end of each turn.
        // Setting the flag after Attempt is early enough, because DOWNLOAD_ERROR pauses before it
        // reads it.
        m_bServerNotFound = !Attempt([&] { lists.push_back(BodyOf(*request)); });
        if (m_bServerNotFound) co_return;
    }

    // The names come from the application's read-only folder. A failure here sets neither flag, so
    // with a network present the unknown-error dialog is shown.
    const auto request = WebRequest::Get(engine::Folders::Current().readOnly + "/FAT/FAT_FNAMES.json");
    co_yield WaitFor(request.get());
    QelBaseFile::FAT_FNAMES names;
    if (!Attempt([&] { names = FromJson<QelBaseFile::FAT_FNAMES>(BodyOf(*request)); })) co_return;

    // Optional, because the plan has no default constructor and must be built inside the step,
    // where Attempt can catch what it throws.
    std::optional<DownloadPlan> plan;
    m_bServerNotFound = !Attempt([&] { plan.emplace(lists[0], lists[1], names.FileName, SavePath()); });
    if (m_bServerNotFound) co_return;
    // With nothing to fetch, the routine ends without asking the user or touching the success
    // record.
    m_DownloadEnd = plan->TotalSize() < 1;
    if (m_DownloadEnd) co_return;

    const auto checkSpace = [&] {
        m_IsInsufficientStorage = Storage::GetFreeDiscSpaceMB() < plan->TotalSize() / kMegabyte;
        if (m_IsInsufficientStorage) throw std::runtime_error("there is too little free space");
    };
    if (!Attempt(checkSpace)) co_return;

    AskToConfirm(plan->TotalSize());
    while (!m_isDownloadStart) co_yield engine::NextFrame();
    // The plan lives in this routine's frame. The pointer stays valid because this routine is
    // suspended until FetchFiles ends.
    co_yield FetchFiles(&*plan);
}

void FlowDownload::AskToConfirm(int64_t totalSize) {
    if (m_DownloadText) {
        // The blank includes its unit, as does the replacement: for 3,000,000 bytes "ｘｘｘMB"
        // becomes "3MB".
        const std::string text =
            engine::ReplaceAll(m_ConfirmText, kSizeBlank, ConvertToMBStrForSize(totalSize));
        RichTextLabel_Extensions::TrySetText(*m_DownloadText, text);
        // Turns a backslash followed by the letter n into a real line break.
        m_DownloadText->SetSourceText(engine::ReplaceAll(text, "\\n", "\n"));
    }
    Base2D::In2D(m_DownloadDialog);
}

engine::Routine FlowDownload::FetchFiles(DownloadPlan* plan) {
    SetProgressText(0, plan->TotalSize());
    Base2D::In2D(m_ProgressScript);
    if (!Attempt(PrepareFolder)) co_return;
    Log::Info("Assets Download Start {}", plan->Queue().size());

    for (const DownloadPlan::File& file : plan->Queue()) {
        Log::Info("Asset Download:{}", file.name);
        std::unique_ptr<WebRequest> request;
        if (!Attempt([&] { request = Fetch(file); })) co_return;
        co_yield WaitFor(request.get());

        const auto record = [&] {
            // Checked before Record, so a failed file is never listed as held and is queued again
            // on the next try.
            RequireSuccess(*request);
            Log::Info("Asset Download End:{}", file.name);
            plan->Record(file);
        };
        if (!Attempt(record)) co_return;
        SetProgressText(plan->FetchedSize(), plan->TotalSize());
    }

    // Must succeed before m_DownloadEnd is set, since the DOWNLOAD job takes that flag as leave to
    // go on.
    if (!Attempt([&] { plan->Complete(); })) co_return;
    Overlays().PLOX_SE_0030()->Play();
    m_DownloadEnd = true;
}

std::string FlowDownload::ConvertToMBStrForSize(int64_t size) {
    // 1,572,864 bytes are 1.5 mebibytes and give "2MB". Negative sizes give "0MB".
    const float megabytes = std::ceil(static_cast<float>(size) / static_cast<float>(kMegabyte));
    std::string digits = std::to_string(static_cast<int64_t>(std::max(megabytes, 0.0f)));
    // Works from the right, so earlier insertions do not shift later positions: "1234567" gets a
    // comma at 4, then at 1, and becomes "1,234,567".
    for (auto comma = std::ssize(digits) - 3; comma > 0; comma -= 3) digits.insert(comma, ",");
    return digits + "MB";
}

void FlowDownload::SetProgressText(int64_t done, int64_t total) {
    // The check on the total also prevents a division by zero.
    if (!m_ProgressSlider || !m_ProgressText || total < 1) return;
    m_ProgressSlider->SetValue(static_cast<float>(done) / static_cast<float>(total));
    // Counts tenths of a percent, rounded down: 1 of 3 gives 333, shown as 33.3%, and 100.0% needs
    // all bytes. The product is formed in 128 bits because 1000 times a large size could overflow
    // 64.
    const int tenths = static_cast<int>(static_cast<__int128>(done) * 1000 / total);
    m_ProgressText->SetText(fmt::format("{}/{} {}.{}%", ConvertToMBStrForSize(done),
                                        ConvertToMBStrForSize(total), tenths / 10, tenths % 10));
}
