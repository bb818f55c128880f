#pragma once

#include "content/ASSET_PATH.h"
#include "content/loader/LOAD_MODE.h"
#include "engine/assets/Asset.h"

namespace engine {
class AssetRequest;
}

namespace QelEngineBase {

class QelAssetBundleLoader;
class QelAssetInstance;
class QelVoidInstance;

struct QelManifestLoader {
    /// A bundle and those it depends on.
    struct AssetBundleDependence {
        ASSET_BANDLE_NAME m_AssetBundleName;
        std::vector<AssetBundleDependence> m_Dependence;
        /// One slot for each of those, for the handle that loads it.
        std::vector<std::shared_ptr<QelVoidInstance>> m_DependenceInstances;
    };
};

/// Loads one asset for all of its handles: the bundles its bundle depends on, then its bundle, then the
/// asset. An address in the resource folder needs no bundle. QelAssetLoaderManager owns and steps the
/// loaders.
class QelAssetLoader {
public:
    enum class JOBNO {
        UNINITIALIZED,
        DEPENDENCE_READ_A,
        DEPENDENCE_READ_SYNC,
        DEPENDENCE_LOAD,
        DEPENDENCE_SYNC,
        ASSET_BUNDLE_LOADING,
        ASSET_LOAD,
        ASSET_LOADING,
        ASSET_FETCH,
        RESOURCES_LOAD,
        RESOURCES_WAIT,
        JUST_LOADEND,
        LOADEND,
        FATAL_ERROR
    };
    using LOAD_MODE = QelEngineBase::LOAD_MODE;
    /// Tells whether an asset is of the kind that is wanted.
    using AssetType = bool (*)(const engine::Asset&);

    QelAssetLoader(const QelAssetLoader&) = delete;
    virtual ~QelAssetLoader();

    void Register(QelAssetInstance* Instance) { m_ReferenceInstances.push_back(Instance); }
    void UnRegister(QelAssetInstance* Instance) { std::erase(m_ReferenceInstances, Instance); }
    int GetRefCount() const { return static_cast<int>(m_ReferenceInstances.size()); }
    const std::vector<QelAssetInstance*>& GetEnumrator() const { return m_ReferenceInstances; }

    /// Chooses the first step. Whoever makes the loader calls it, and a second call throws.
    void Load();
    /// Goes as far as it can.
    void Update();
    /// True also after a failure.
    bool IsLoadEnd() const { return m_Jobno == JOBNO::LOADEND || IsFatalError(); }
    bool IsFatalError() const { return m_Jobno == JOBNO::FATAL_ERROR; }
    bool IsDependenceLoading() const {
        return m_Jobno >= JOBNO::DEPENDENCE_READ_A && m_Jobno <= JOBNO::DEPENDENCE_SYNC;
    }

    const ASSET_PATH& GetFilePath() const { return m_FilePath; }
    const ASSET_BANDLE_NAME& GetAssetBundleName() const { return m_AssetBundleName; }
    /// Nothing for a loader of a bundle alone.
    const std::optional<std::string>& GetAssetName() const { return m_AssetName; }
    const std::shared_ptr<engine::Asset>& GetSubstance() const { return m_AssetSubstance; }
    /// All that the asset's file holds.
    const engine::AssetList& GetSubstances() const { return m_AssetSubstances; }
    std::string ToString() const;

    /// Lets go of the bundles once they have been idle for a while; the asset stays. False when that is done.
    virtual bool SweepCounterUpdate();

    /// `IsDisposing` is false when the last handle was dropped without Dispose, which is reported as a leak.
    void Dispose(bool IsDisposing = true);
    bool DisposedValue() const { return m_DisposedValue; }

protected:
    QelAssetLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                   std::optional<std::string> AssetName, AssetType Type, LOAD_MODE LoadMode);
    /// For a bundle alone.
    QelAssetLoader(ASSET_BANDLE_NAME AssetBundleName, LOAD_MODE LoadMode);

    virtual JOBNO FirstJob() const;
    /// Runs the current step, and gives the step to go on with.
    virtual JOBNO NextJob();
    virtual std::shared_ptr<engine::AssetRequest> LoadAssetAsync(QelAssetBundleLoader& assetBundleLoader,
                                                                 const std::string& assetName);

    virtual void OnDisposeManaged() {}
    virtual void OnDisposeUnmanaged() {}
    virtual void OnLoadEvent() {}
    virtual bool OnLoadingEvent() { return false; }
    /// The load ends once this gives true.
    virtual bool OnJustLoadEndEvent() { return true; }

    JOBNO CurrentJobno() const { return m_Jobno; }
    QelAssetBundleLoader& AssetBundleLoader() const { return *m_AssetBundleLoader; }

private:
    using AssetBundleDependence = QelManifestLoader::AssetBundleDependence;

    static AssetBundleDependence* LookupUnLoadDependence(AssetBundleDependence& Depend);
    static void RecursiveDependenceDispose(AssetBundleDependence& Depend, bool IsDisposing);

    void RegisterBundle();
    void ReleaseBundles(bool IsDisposing);

    JOBNO ReadDependences();
    JOBNO LoadDependences();
    JOBNO WaitForDependences() const;
    JOBNO WaitForBundle();
    JOBNO FetchAsset();
    JOBNO LoadResource();
    JOBNO WaitForResource();

    JOBNO m_Jobno = JOBNO::UNINITIALIZED;
    ASSET_PATH m_FilePath;
    std::optional<std::string> m_AssetName;
    ASSET_BANDLE_NAME m_AssetBundleName;
    AssetType m_AssetType = nullptr;
    LOAD_MODE m_LoadMode;

    std::shared_ptr<QelAssetBundleLoader> m_AssetBundleLoader;
    std::vector<QelAssetInstance*> m_ReferenceInstances;
    std::shared_ptr<engine::AssetRequest> m_AssetRequest;  ///< To a bundle or to the resource folder.
    std::shared_ptr<engine::Asset> m_AssetSubstance;
    engine::AssetList m_AssetSubstances;
    std::optional<AssetBundleDependence> m_AssetBundleDependences;
    AssetBundleDependence* m_LoadingDependences = nullptr;  ///< The node of that tree being waited for.
    bool m_DisposedValue = false;
};

}  // namespace QelEngineBase
