/*
 * Takes one bundle from its source to an open engine bundle as a polled state machine: Load picks
 * the first step and Update moves on until a step has to wait. Bytes come either from a web
 * request, kept as a buffer and opened through the AES stream, or from the packed-file archive, as
 * a pointer and size opened through a registered memory stream. Both routes meet at
 * BINARY_DECRYPT, and StartOpening tells them apart again by whether the buffer is set. A step
 * that fails logs once and ends in FATAL_ERROR.
 */
#include "content/loader/QelAssetBundleLoader.h"

#include <utility>

#include "content/QelSeekableAesStream.h"
#include "content/loader/QelAssetLoaderManager.h"
#include "content/tables/QelBaseFile.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Clocks.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/device/WebRequest.h"

using namespace engine;

namespace QelEngineBase {
namespace {

using enum QelAssetBundleLoader::JOBNO;

constexpr double kIdleSecondsBeforeSweep = 3.0;
constexpr std::string_view kLoadFailed = "ファイルロードに失敗しました";

}  // namespace

QelAssetBundleLoader::QelAssetBundleLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                                           LOAD_MODE LoadMode)
    : m_FilePath(std::move(FilePath)), m_AssetBundleName(std::move(AssetBundleName)), m_LoadMode(LoadMode) {
    Load();
}

QelAssetBundleLoader::~QelAssetBundleLoader() = default;

void QelAssetBundleLoader::Load() {
    if (m_Jobno != UNINITIALIZED) throw std::logic_error("a bundle loader loads only once");
    switch (m_LoadMode) {
        case LOAD_MODE::LOCAL_STORAGE_LOAD: m_Jobno = STREAMING_ASSET_READ; break;
        case LOAD_MODE::DOWNLOAD_RESOURCE_LOAD: m_Jobno = DOWNLOAD_ASSET_READ; break;
        // Taken by a value that is neither of the two named modes, such as one cast from an
        // integer.
        default: m_Jobno = CPK_UNPACK; break;
    }
}

void QelAssetBundleLoader::Update() {
    // Dispose leaves m_Jobno as it is but clears the requests, so a waiting step would dereference
    // null here.
    if (m_DisposedValue) return;
    // A step that returns its own state is waiting, which ends the loop. Once a read is done, for
    // example, one call goes from STREAMING_ASSET_READING through both decrypt steps and
    // ASSET_BUNDLE_DECOMPRESS to ASSET_BUNDLE_DECOMPRESSING.
    for (JOBNO next = NextJob(); next != m_Jobno; next = NextJob()) m_Jobno = next;
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::NextJob() {
    switch (m_Jobno) {
        case CPK_UNPACK: return RequestPackedFile();
        case CPK_UNPACKING: return WaitForPackedFile();
        case STREAMING_ASSET_READ:
            return StartRead(Folders::Current().readOnly + "/AssetBundleCache/Android/" +
                             m_AssetBundleName.ToString());
        case DOWNLOAD_ASSET_READ: return StartRead("file:///" + DownloadedOrBuiltInFile());
        case STREAMING_ASSET_READING: return WaitForRead();
        // Nothing is deciphered in these two steps; the AES stream does that as the bundle is
        // read.
        case BINARY_DECRYPT: return BINARY_DECRYPTING;
        case BINARY_DECRYPTING: return ASSET_BUNDLE_DECOMPRESS;
        case ASSET_BUNDLE_DECOMPRESS: return StartOpening();
        case ASSET_BUNDLE_DECOMPRESSING: return WaitForOpening();
        // Starts the idle time at the end of the load. With the initial 0.0, the bundle could
        // count as idle at once.
        case JUST_LOADEND: m_SweepCounter = WallClock::Seconds(); return LOADEND;
        default: return m_Jobno;
    }
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::RequestPackedFile() {
    m_RequestID = QelBaseFile::Load(static_cast<FAT_DEF>(m_AssetBundleName.AssetBundleIndex));
    return m_RequestID < 0 ? Fail("ファイルが見つかりません") : CPK_UNPACKING;
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::WaitForPackedFile() {
    if (!QelBaseFile::IsLoadEnd(m_RequestID)) return m_Jobno;
    const bool hasData = QelBaseFile::_GetData(m_RequestID, &m_AssetBundlePtr, &m_AssetBundleSize);
    return hasData ? BINARY_DECRYPT : Fail(kLoadFailed);
}

std::string QelAssetBundleLoader::DownloadedOrBuiltInFile() const {
    const std::string name = m_AssetBundleName.ToString();
    std::string downloaded = Folders::Current().persistent + "/Assets/" + name;
    // With an error code the check does not throw, so a path that cannot be examined falls back to
    // the built-in file.
    std::error_code unreadable;
    if (std::filesystem::is_regular_file(downloaded, unreadable)) return downloaded;
    return Folders::Current().readOnly + "/AssetBundleCache/" + name;
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::StartRead(std::string address) {
    m_LocalReader = WebRequest::Get(std::move(address));
    return STREAMING_ASSET_READING;
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::WaitForRead() {
    if (!m_LocalReader->IsDone()) return m_Jobno;
    // Moved to a local so that the request is freed on both ways out.
    const std::unique_ptr<WebRequest> reader = std::move(m_LocalReader);
    if (!reader->Succeeded()) return Fail(fmt::format("{}[{}]", kLoadFailed, reader->Error()));
    m_AssetBundleBuff = reader->TakeBody();
    return BINARY_DECRYPT;
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::StartOpening() {
    // Tests whether a buffer is present, not its length, so an empty string still takes this
    // route.
    if (m_AssetBundleBuff) {
        auto file = std::make_shared<MemoryStream>(*std::exchange(m_AssetBundleBuff, std::nullopt));
        // The name is the salt, so a bundle has to be opened under the name it was enciphered
        // with.
        m_AssetBundleRequest = BundleRequest::Open(std::make_shared<QelSeekableAesStream>(
            std::move(file), Settings::Get("CONTENT_PASSWORD"), m_AssetBundleName.ToString()));
    } else {
        m_MemoryStream = QelAssetLoaderManager::RegisterUMMStream(m_AssetBundlePtr, m_AssetBundleSize);
        m_AssetBundleRequest = BundleRequest::Open(m_MemoryStream);
    }
    return ASSET_BUNDLE_DECOMPRESSING;
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::WaitForOpening() {
    if (!m_AssetBundleRequest->IsDone()) return m_Jobno;
    m_AssetBundle = std::exchange(m_AssetBundleRequest, nullptr)->GetBundle();
    return m_AssetBundle ? JUST_LOADEND : Fail(kLoadFailed);
}

QelAssetBundleLoader::JOBNO QelAssetBundleLoader::Fail(std::string_view message) const {
    // Only returns the state; Update stores it and then stays there, so the message is not
    // repeated in later frames.
    Log::Error("{} {}:{}", message, GetFilePath(), m_AssetBundleName.ToString());
    return FATAL_ERROR;
}

const std::shared_ptr<Bundle>& QelAssetBundleLoader::GetAssetBundle() {
    m_SweepCounter = WallClock::Seconds();
    // This refers to the member, which Dispose sets to null. Copy the pointer to keep a share.
    return m_AssetBundle;
}

bool QelAssetBundleLoader::DecRefCount() {
    if (m_RefCount <= 0) {
        Log::Error("アセットバンドルの登録数と解放数が一致しません {}", m_AssetBundleName.ToString());
    }
    // The count starts at 1, so one release without an AddRefCount gives 0 and true. A release too
    // many goes from 0 to -1, is logged and still gives true.
    return --m_RefCount <= 0;
}

bool QelAssetBundleLoader::IsEnableSweep() const {
    // A failed load is not LOADEND and so is not swept. With a last use at 10.0, this is false at
    // 12.9 and true at 13.0.
    return IsLoadEnd() && WallClock::Seconds() - m_SweepCounter >= kIdleSecondsBeforeSweep;
}

void QelAssetBundleLoader::Dispose(bool IsDisposing) {
    // Without IsDisposing only the flag is set, and a later call then returns here too.
    if (std::exchange(m_DisposedValue, true) || !IsDisposing) return;
    m_AssetBundleBuff.reset();
    m_LocalReader = nullptr;
    m_AssetBundleRequest = nullptr;
    QelAssetLoaderManager::UnRegisterUMMStream(m_MemoryStream);
    if (m_AssetBundle) std::exchange(m_AssetBundle, nullptr)->Unload();
    // The archive's data goes last, after the stream and bundle opened on it. For a bundle read
    // from a file the pointer is null and there is nothing to release.
    if (std::exchange(m_AssetBundlePtr, nullptr)) QelBaseFile::Release(std::exchange(m_RequestID, -1));
}

}  // namespace QelEngineBase
