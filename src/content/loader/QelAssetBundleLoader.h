#pragma once

#include <memory>

#include "content/ASSET_PATH.h"
#include "content/loader/LOAD_MODE.h"

namespace engine {
class Bundle;
class BundleRequest;
class Stream;
class WebRequest;
}  // namespace engine

namespace QelEngineBase {

/// Reads, deciphers and opens one bundle, for all the asset loaders that use it.
class QelAssetBundleLoader {
public:
    enum class JOBNO {
        UNINITIALIZED,
        CPK_UNPACK,
        CPK_UNPACKING,
        STREAMING_ASSET_READ,
        STREAMING_ASSET_READING,
        BINARY_DECRYPT,
        BINARY_DECRYPTING,
        ASSET_BUNDLE_DECOMPRESS,
        ASSET_BUNDLE_DECOMPRESSING,
        DOWNLOAD_ASSET_READ,
        DOWNLOAD_ASSET_READING,
        JUST_LOADEND,
        LOADEND,
        FATAL_ERROR
    };

    /// Starts with one user. `FilePath` is only for messages.
    QelAssetBundleLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName, LOAD_MODE LoadMode);
    ~QelAssetBundleLoader();

    /// Chooses the first step. The constructor calls it, and a second call throws.
    void Load();
    /// Goes as far as it can. Several users may call it in one frame.
    void Update();
    /// False after a failure.
    bool IsLoadEnd() const { return m_Jobno == JOBNO::LOADEND; }
    bool IsFatalError() const { return m_Jobno == JOBNO::FATAL_ERROR; }

    /// Null until it is loaded. Each call postpones the sweep.
    const std::shared_ptr<engine::Bundle>& GetAssetBundle();
    const ASSET_BANDLE_NAME& GetAssetBundleName() const { return m_AssetBundleName; }
    std::string GetFilePath() const { return m_FilePath.Text(); }

    void AddRefCount() { ++m_RefCount; }
    /// True when no user is left.
    bool DecRefCount();
    int GetRefCount() const { return m_RefCount; }

    /// Loaded, and not asked for in three seconds.
    bool IsEnableSweep() const;
    void SetAssetBundleUnloadFlag(bool AssetBundleUnloadFlag) {
        m_AssetBundleUnloadFlag = AssetBundleUnloadFlag;
    }

    /// Unloads the bundle, whatever the unload flag says. What was loaded from it lives on.
    void Dispose(bool IsDisposing = true);

private:
    JOBNO NextJob();
    JOBNO RequestPackedFile();
    JOBNO WaitForPackedFile();
    JOBNO StartRead(std::string address);
    JOBNO WaitForRead();
    JOBNO StartOpening();
    JOBNO WaitForOpening();
    JOBNO Fail(std::string_view message) const;
    std::string DownloadedOrBuiltInFile() const;

    JOBNO m_Jobno = JOBNO::UNINITIALIZED;
    ASSET_PATH m_FilePath;
    ASSET_BANDLE_NAME m_AssetBundleName;
    LOAD_MODE m_LoadMode;

    std::optional<std::string> m_AssetBundleBuff;  ///< The enciphered file, until the engine takes it over.
    std::unique_ptr<engine::WebRequest> m_LocalReader;
    std::shared_ptr<engine::BundleRequest> m_AssetBundleRequest;
    std::shared_ptr<engine::Bundle> m_AssetBundle;

    // A bundle from the packed-file archive.
    const char* m_AssetBundlePtr = nullptr;
    uint32_t m_AssetBundleSize = 0;
    int m_RequestID = -1;
    std::shared_ptr<engine::Stream> m_MemoryStream;

    int m_RefCount = 1;
    double m_SweepCounter = 0.0;  ///< WallClock::Seconds of the last use.
    bool m_AssetBundleUnloadFlag = true;
    bool m_DisposedValue = false;
};

}  // namespace QelEngineBase
