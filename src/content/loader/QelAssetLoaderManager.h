#pragma once

#include "content/loader/QelAssetLoader.h"
#include "core/agent/QelSingleton.h"
#include "engine/base/Math.h"
#include "engine/base/Stream.h"

namespace QelEngineBase {

/// Owns one loader for each asset name and one for each bundle, and steps those that are loading.
class QelAssetLoaderManager : public QelSingleton<QelAssetLoaderManager> {
public:
    class TestStream;

    /// How many loaders, not counting those that wait for dependencies, are stepped whatever the time budget.
    static constexpr int MAX_LOADING_NUM = 2;

    /// Handles that outlive the manager count as released.
    ~QelAssetLoaderManager();

    /// The loader of that asset name, which `Instance` has then joined, or null. Bundles play no part.
    QelAssetLoader* Get(const std::optional<std::string>& AssetName, QelAssetInstance* Instance);
    void Register(std::shared_ptr<QelAssetLoader> Loader, QelAssetInstance* Instance);
    /// True when that was the last handle, and the loader is gone.
    bool UnRegister(QelAssetLoader& Loader, QelAssetInstance* Instance, bool IsDisposing);

    /// Counts one more user of the bundle's loader, which is made if need be.
    std::shared_ptr<QelAssetBundleLoader> Register(const ASSET_PATH& FilePath,
                                                   const ASSET_BANDLE_NAME& AssetBundleName,
                                                   LOAD_MODE LoadMode);
    void UnRegister(QelAssetBundleLoader& Loader, bool IsDisposing);

    /// A stream of that memory's bytes. It holds a copy, because a worker may read it after its loader is
    /// gone.
    static std::shared_ptr<engine::Stream> RegisterUMMStream(const char* ptr, uint32_t size);
    static void UnRegisterUMMStream(std::shared_ptr<engine::Stream>& stream) { stream = nullptr; }

    /// Once a frame. Newer loaders are stepped first; one that is made meanwhile waits for the next frame.
    void Update(LOAD_MODE LoadMode);
    bool IsLoading() const { return !m_AssetLoadersLoading.empty(); }

    /// Oldest first.
    const std::vector<std::shared_ptr<QelAssetLoader>>& AssetLoaders() const { return m_AssetLoaders; }
    const std::vector<std::shared_ptr<QelAssetBundleLoader>>& AssetBundleLoaders() const {
        return m_AssetBundleLoaders;
    }
    /// Rich text for a debug overlay: each loader and the number of its handles.
    std::string OverlayText() const;
    /// Draws that text in a scroll view. Call it from a GuiClient.
    void OnGUI();

private:
    void StepLoaders(LOAD_MODE LoadMode);

    std::vector<std::shared_ptr<QelAssetLoader>> m_AssetLoaders;
    std::vector<std::shared_ptr<QelAssetLoader>> m_AssetLoadersLoading;  ///< Newest first.
    std::vector<std::shared_ptr<QelAssetLoader>> m_AssetLoadersSweeping;
    std::vector<std::shared_ptr<QelAssetBundleLoader>> m_AssetBundleLoaders;
    engine::Vector2 scrollViewVector{0.0f};
    engine::Rect scrollViewRect{10.0f, 220.0f, 500.0f, 200.0f};
};

/// Logs every read, for following how a bundle is opened.
class QelAssetLoaderManager::TestStream : public engine::MemoryStream {
public:
    TestStream(const char* ptr, uint32_t size) : MemoryStream(engine::Bytes(ptr, size)), m_Ptr(ptr) {}

    size_t Read(std::span<char> buffer) override;

private:
    const void* m_Ptr;
};

}  // namespace QelEngineBase
