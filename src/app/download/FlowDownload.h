#pragma once

#include "core/flow/FlowBase.h"

namespace engine {
class Camera;
class RichTextLabel;
class RubyLabel;
class Slider;
}  // namespace engine

class Cmn2DScript;
class DownloadPlan;

class FlowDownloadObjectBinder : public ObjectBinder {
public:
    enum OBJECT_BINDER {
        UI_CAMERA,
        UI_CANVAS,
        DOWNLOAD_PROGRESS,
        DOWNLOAD_PROGRESS_SLIDER,
        DOWNLOAD_PROGRESS_TEXT,
        DOWNLOAD_DIALOG,
        DOWNLOAD_DIALOG_TEXT,
        NET_ERROR_DIALOG,
        STORAGE_ERROR_DIALOG,
        UNKNOWN_ERROR_DIALOG,
        NUM
    };
    FlowDownloadObjectBinder() : ObjectBinder(NUM) {}
};

enum class FlowDownloadJob {
    INIT,
    LOAD,
    LOAD_WAIT,
    ONLINE_CHECK,
    DOWNLOAD_INIT,
    DOWNLOAD,
    DOWNLOAD_ERROR,
    DOWNLOAD_ERROR_WAIT,
    DOWNLOAD_END,
    END,
    END_WAIT
};

/// Brings the content up to date, between the title and the binder. After a failure it goes on in silence if
/// a complete download is on record, and otherwise offers a retry.
class FlowDownload : public FlowBase<FlowDownloadJob> {
public:
    static void Reflect(engine::Type<FlowDownload>& type);

    void OnClick_DownloadStart() { m_isDownloadStart = true; }
    void OnClick_DownloadRetry() { ChangeJob(JOBNO::DOWNLOAD_INIT); }
    void OnClick_TitleBack();

    /// Mebibytes, rounded up: "1,025MB".
    static std::string ConvertToMBStrForSize(int64_t size);
    /// Bytes.
    void SetProgressText(int64_t done, int64_t total);

private:
    void FlowAwake() override;
    void FlowStart() override;
    void FlowJob(JOBNO Jobno) override;

    void ShowErrorDialog();
    void FinishDownload();

    engine::Routine LoadAssetPackCoroutine();
    engine::Routine FetchFiles(DownloadPlan* plan);
    /// Runs a step of the download. If it throws, that is logged, the flow fails, and the result is false.
    bool Attempt(const std::function<void()>& step);
    void AskToConfirm(int64_t totalSize);

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<FlowDownloadObjectBinder> m_Binder;
    engine::Ref<Cmn2DScript> m_ProgressScript;
    engine::Ref<engine::Slider> m_ProgressSlider;
    engine::Ref<engine::RichTextLabel> m_ProgressText;
    engine::Ref<Cmn2DScript> m_DownloadDialog;
    engine::Ref<engine::RubyLabel> m_DownloadText;
    engine::Ref<Cmn2DScript> m_NetErrorDialog;
    engine::Ref<Cmn2DScript> m_StorageErrorDialog;
    engine::Ref<Cmn2DScript> m_UnknownErrorDialog;
    std::string m_ConfirmText;  ///< As the scene has it, with the blank for the size.

    bool m_isGoBackTitle = false;
    bool m_DownloadEnd = false;      ///< The content is ready.
    bool m_isDownloadStart = false;  ///< The user has confirmed.
    bool m_IsInsufficientStorage = false;
    bool m_bServerNotFound = false;  ///< A list could not be fetched, or does not fit.
};
