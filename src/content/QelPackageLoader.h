#pragma once

#include <atomic>

#include "content/loader/TypedInstances.h"
#include "content/package/PackageCatalog.h"
#include "core/agent/QelSingletonAgent.h"

namespace engine {
class BundleRequest;
}

namespace QelEngineBase {

/// The front of all content loading. Ask for handles only once IsBusy is false: a handle's bundle is fixed
/// when it is made. The load calls return at once and never give null; the caller disposes of the handle.
class QelPackageLoader : public QelSingletonAgent<QelPackageLoader> {
public:
    enum class JOBNO { UNINITIALIZED, BINDING, MANIFEST, IDLE, FATAL_ERROR };
    using PackageCatalog = QelEngineBase::PackageCatalog;
    using PackageFileInfo = QelEngineBase::PackageFileInfo;

    static constexpr int INSTALL_CONCURRENCY = 2;
    static constexpr uint32_t INSTALL_TIMEOUT = 60;
    static constexpr int32_t CATALOG_FILE_VERSION = PackageCatalog::CATALOG_FILE_VERSION;

    static void OnBeforeSceneLoadRuntimeMethod();

    QelPackageLoader();
    ~QelPackageLoader() override;

    /// True until the bundle table has been brought up, and while packages are validated or queued.
    bool IsBusy() const;
    bool IsReady() const { return !IsBusy(); }
    float GetProgress() const;

    /// Null until it is loaded, and when it is missing or damaged.
    QelAssetBundleTable* GetAssetBundleTable() const { return m_QelAssetBundleTable.get(); }
    /// As GetAssetBundleTable, and null too while there is no package loader.
    static QelAssetBundleTable* FindAssetBundleTable();
    /// Whether some bundle holds the asset.
    bool IsExists(const ASSET_PATH& AssetPath) const;
    using QelSingletonAgent::IsExists;
    bool IsExistsAssetBundle(std::string_view /*AssetBundleName*/) const { return false; }

    /// Also for an address in the resource folder.
    std::shared_ptr<QelTemplateInstance> LoadTemplateAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelSpriteInstance> LoadSpriteAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelSceneInstance> LoadSceneAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelAudioClipInstance> LoadAudioClipAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelVideoInstance> LoadVideoAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelTextureInstance> LoadTextureAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelPpbTextureInstance> LoadPpbTextureAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelFontInstance> LoadFontAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelTextAssetInstance> LoadTextAssetAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelAudioMixerInstance> LoadAudioMixerAsync(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelAnimationClipInstance> LoadAnimeClip(const ASSET_PATH& LoadPath) const;
    std::shared_ptr<QelAnimationClipInstance> LoadAnimeClipAsync(const ASSET_PATH& LoadPath) const;
    /// A template, so that only its callers need the timeline's headers.
    template <class Instance = QelTimelineAssetInstance>
    std::shared_ptr<Instance> LoadTimelineAssetAsync(const ASSET_PATH& LoadPath) const {
        return MakeHandle<Instance>(LoadPath);
    }
    template <class T>
    std::shared_ptr<QelExcelTableInstance<T>> LoadExcelTableAsync(const ASSET_PATH& LoadPath) const {
        return MakeHandle<QelExcelTableInstance<T>>(LoadPath);
    }
    template <class T>
    std::shared_ptr<QelDataAssetInstance<T>> LoadDataAssetAsync(const ASSET_PATH& LoadPath) const {
        return MakeHandle<QelDataAssetInstance<T>>(LoadPath);
    }

    // The catalog of installed packages. A change is saved at the end of the frame.

    const PackageCatalog& Catalog();
    /// Deletes the packages and the catalog's file.
    void Reset();
    int16_t GetResouceVersion() const { return m_PackageCatalog.LatestVersion; }
    void SetResouceEnv(std::string ResourcePath, int16_t LatestVersion);
    /// Puts a package at the front of the list.
    void Register(const std::string& PackageName, const std::string& ExpirationDate);
    /// Validates all packages on a worker. Those that fail are deleted; nothing is downloaded.
    void FullInstall();

private:
    class ValidationThread;

    template <class Instance>
    std::shared_ptr<Instance> MakeHandle(const ASSET_PATH& LoadPath) const {
        return std::make_shared<Instance>(LoadPath, m_LoaderLoadMode);
    }

    void OnWake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void StepBringUp();

    bool LoadCatalog();
    bool SaveCatalog();
    void SaveCatalogIfChanged();
    bool DeletePackage();
    bool DeleteCatalog();
    bool ValidatePackage(PackageFileInfo& p);
    void InsertInstallQueue(PackageFileInfo& p);
    void WaitForValidation();
    void ReapValidation();

    // Packages are plain files, so binding them takes no work.
    void BindReq() {}
    void Bind() {}
    void UnBind() {}
    bool IsBindEnd() const { return true; }

    LOAD_MODE m_LoaderLoadMode = LOAD_MODE::LOCAL_STORAGE_LOAD;
    JOBNO m_Jobno = JOBNO::UNINITIALIZED;
    std::shared_ptr<engine::BundleRequest> m_QelAssetBundleTableAyncOperation;
    std::shared_ptr<QelAssetBundleTable> m_QelAssetBundleTable;

    PackageCatalog m_PackageCatalog;  ///< Its list belongs to the validation worker while that runs.
    std::vector<PackageFileInfo> m_InstallQueue;
    std::atomic<bool> m_CatalogDirtyFlag = false;
    float m_DownloadProgress = 0.0f;
    float m_BindProgress = 0.0f;
    float m_ManifestProgress = 0.0f;
    std::unique_ptr<ValidationThread> m_ValidationThread;
};

}  // namespace QelEngineBase
