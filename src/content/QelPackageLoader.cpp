/*
 * Brings up the bundle table over several frames and makes the handles through which content is
 * loaded. StepBringUp waits for the engine core, loads the catalog, opens the table's bundle and
 * takes the table from it, moving on by m_Jobno. Every late update also drives the asset loaders
 * and looks after the validation worker, which shares the package catalog with the main thread.
 * The catalog is therefore saved only while no worker holds it.
 */
#include "content/QelPackageLoader.h"

#include "content/MasteringToolSetting.h"
#include "content/loader/QelAssetLoaderManager.h"
#include "content/package/ValidationThread.h"
#include "content/tables/QelAssetBundleTable.h"
#include "core/system/QelEngineCore.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Bundle.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/VideoClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Font.h"

using namespace engine;

namespace QelEngineBase {

void QelPackageLoader::OnBeforeSceneLoadRuntimeMethod() {
    InitializeOnBeforeSceneLoad("Templates/QelPackageLoader/QelPackageLoader");
}

// Both are defined here because the header only declares ValidationThread, and the unique_ptr to
// it needs the complete class to destroy it.
QelPackageLoader::QelPackageLoader() = default;
QelPackageLoader::~QelPackageLoader() = default;

void QelPackageLoader::OnWake() {
    using enum MasteringToolSetting::MASTERING_MODE;
    InitializeOnAwake();
    // LOCAL_RESOURCE is the one mode that keeps the default, LOCAL_STORAGE_LOAD. The setting is
    // read just here, so a later change to it does not reach the loader.
    if (MasteringToolSetting::Mode == AUTOMATIC || MasteringToolSetting::Mode == DOWNLOAD_RESOURCE) {
        m_LoaderLoadMode = LOAD_MODE::DOWNLOAD_RESOURCE_LOAD;
    }
}

void QelPackageLoader::OnLateUpdate() {
    // Whatever becomes of the bring-up, the loaders go on.
    Guarded("the package loader's bring-up", [this] { StepBringUp(); });
    QelAssetLoaderManager::I()->Update(m_LoaderLoadMode);
    ReapValidation();
    // The worker owns the package list while it runs, so saving waits for it. Reaping first allows
    // the save in the same frame in which the worker is let go.
    if (!m_ValidationThread) SaveCatalogIfChanged();
}

void QelPackageLoader::OnDestroy() {
    // The worker has to finish before the last save, since it may still be changing the list and
    // the members it uses are about to go.
    WaitForValidation();
    SaveCatalogIfChanged();
}

void QelPackageLoader::StepBringUp() {
    switch (m_Jobno) {
        case JOBNO::UNINITIALIZED:
            if (QelEngineCore::I()->IsBusy()) break;
            // The step moves on before the catalog is read, so a throw from LoadCatalog does not
            // bring the same load back every frame; the bundle table is still opened next.
            m_Jobno = JOBNO::BINDING;
            LoadCatalog();
            break;
        case JOBNO::BINDING:
            m_QelAssetBundleTable = nullptr;
            m_QelAssetBundleTableAyncOperation =
                BundleRequest::Open(Folders::Current().readOnly + "/qelassetbundledb.autogen.engine3d");
            m_Jobno = JOBNO::MANIFEST;
            break;
        case JOBNO::MANIFEST:
            if (!m_QelAssetBundleTableAyncOperation->IsDone()) break;
            // IDLE is set before the bundle is looked at. If it is missing or damaged the bring-up
            // still ends, with a null table, and nobody waits on IsBusy forever.
            m_Jobno = JOBNO::IDLE;
            if (const auto& bundle = m_QelAssetBundleTableAyncOperation->GetBundle()) {
                m_QelAssetBundleTable =
                    FindAsset<QelAssetBundleTable>(bundle->Fetch("QelAssetBundleDB.autogen"));
            }
            break;
        case JOBNO::IDLE:
        case JOBNO::FATAL_ERROR: break;
    }
}

bool QelPackageLoader::IsBusy() const {
    // An idle bring-up is not enough: a queued package or a live worker also counts as busy, and
    // so does FATAL_ERROR.
    return m_Jobno != JOBNO::IDLE || !m_InstallQueue.empty() || m_ValidationThread;
}

float QelPackageLoader::GetProgress() const {
    // The weights add up to 1. With the download at 0.5, binding at 1 and the manifest at 0, the
    // result is 0.4 + 0.05 = 0.45.
    return IsBusy() ? 0.8f * m_DownloadProgress + 0.05f * m_BindProgress + 0.15f * m_ManifestProgress : 1.0f;
}

QelAssetBundleTable* QelPackageLoader::FindAssetBundleTable() {
    return IsExists() ? I()->GetAssetBundleTable() : nullptr;
}

bool QelPackageLoader::IsExists(const ASSET_PATH& AssetPath) const {
    // Index 0 is a valid bundle, and only a negative one means none. Without a table the answer is
    // false for every address.
    return m_QelAssetBundleTable && m_QelAssetBundleTable->FilePath2AbIdx(AssetPath) >= 0;
}

// Like the load calls below, it only builds its kind of handle through MakeHandle, from the
// address and the present load mode.
std::shared_ptr<QelTemplateInstance> QelPackageLoader::LoadTemplateAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelTemplateInstance>(LoadPath);
}

std::shared_ptr<QelSpriteInstance> QelPackageLoader::LoadSpriteAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelSpriteInstance>(LoadPath);
}

std::shared_ptr<QelSceneInstance> QelPackageLoader::LoadSceneAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelSceneInstance>(LoadPath);
}

std::shared_ptr<QelAudioClipInstance> QelPackageLoader::LoadAudioClipAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelAudioClipInstance>(LoadPath);
}

std::shared_ptr<QelVideoInstance> QelPackageLoader::LoadVideoAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelVideoInstance>(LoadPath);
}

std::shared_ptr<QelTextureInstance> QelPackageLoader::LoadTextureAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelTextureInstance>(LoadPath);
}

std::shared_ptr<QelPpbTextureInstance> QelPackageLoader::LoadPpbTextureAsync(
    const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelPpbTextureInstance>(LoadPath);
}

std::shared_ptr<QelFontInstance> QelPackageLoader::LoadFontAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelFontInstance>(LoadPath);
}

std::shared_ptr<QelTextAssetInstance> QelPackageLoader::LoadTextAssetAsync(const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelTextAssetInstance>(LoadPath);
}

std::shared_ptr<QelAudioMixerInstance> QelPackageLoader::LoadAudioMixerAsync(
    const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelAudioMixerInstance>(LoadPath);
}

std::shared_ptr<QelAnimationClipInstance> QelPackageLoader::LoadAnimeClipAsync(
    const ASSET_PATH& LoadPath) const {
    return MakeHandle<QelAnimationClipInstance>(LoadPath);
}

std::shared_ptr<QelAnimationClipInstance> QelPackageLoader::LoadAnimeClip(const ASSET_PATH& LoadPath) const {
    // No blocking load, despite the missing Async: the caller gets the same kind of handle.
    return LoadAnimeClipAsync(LoadPath);
}

}  // namespace QelEngineBase
