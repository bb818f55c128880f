#pragma once

#include "content/loader/QelAssetLoader.h"

namespace QelEngineBase {

/// A handle to an asset; QelPackageLoader makes them. Its owner polls IsLoadEnd, reads the asset and at last
/// calls Dispose. Handles share one loader for each asset name, which lives as long as any of them.
class QelAssetInstance {
public:
    QelAssetInstance(const QelAssetInstance&) = delete;
    /// Releases the handle, but an asset from a bundle that goes this way is reported as a leak.
    virtual ~QelAssetInstance() { Dispose(false); }

    /// Invalid while there is no bundle table, and -1 for an asset that the table does not know.
    static ASSET_BANDLE_NAME CreateAssetBundleName(const ASSET_PATH& FilePath);
    /// The file name without folder and extension.
    static std::optional<std::string> CreateAssetName(const std::optional<std::string>& FilePath);

    const ASSET_PATH& GetFilePath() const { return m_FilePath; }
    const std::optional<std::string>& GetAssetName() const { return m_AssetName; }
    /// Invalid for an address in the resource folder.
    ASSET_BANDLE_NAME GetAssetBundleName() const;

    /// True also after a failure. Both are false after Dispose.
    bool IsLoadEnd() const { return m_Loader && m_Loader->IsLoadEnd(); }
    bool IsFatalError() const { return m_Loader && m_Loader->IsFatalError(); }
    /// Steps only this handle's loader, for at most 30 seconds. A load that waits for dependencies times out.
    void ForceBlockLoad();

    /// Calling it again is harmless. What was read from the handle lives on.
    void Dispose(bool IsDisposing = true);
    bool DisposedValue() const { return m_DisposedValue; }

protected:
    QelAssetInstance(const ASSET_PATH& FilePath, ASSET_BANDLE_NAME AssetBundleName);
    explicit QelAssetInstance(const ASSET_BANDLE_NAME& AssetBundleName);

    /// Joins the loader of this asset name if that is a `Loader`, and else starts one.
    template <class Loader>
    void Attach(LOAD_MODE LoadMode) {
        if (dynamic_cast<Loader*>(Join())) return;
        Start(std::make_shared<Loader>(m_FilePath, GetAssetBundleName(), m_AssetName, LoadMode));
    }
    QelAssetLoader* Join();
    void Start(std::shared_ptr<QelAssetLoader> loader);

    /// Throws after Dispose.
    QelAssetLoader& HeldLoader() const;
    /// Throws also while the load has not ended.
    QelAssetLoader& EndedLoader() const;

private:
    friend class QelAssetLoaderManager;

    void Leave(bool IsDisposing);
    void Detach();

    ASSET_PATH m_FilePath;
    std::optional<std::string> m_AssetName;
    ASSET_BANDLE_NAME m_AssetBundleName;
    QelAssetLoader* m_Loader = nullptr;
    bool m_DisposedValue = false;
};

}  // namespace QelEngineBase
