/*
 * Ties a handle to the loader it shares with other handles of the same asset name. Attach first
 * calls Join for a registered loader and, if that is missing or of another kind, has Start load
 * and register a new one. The handle keeps only a plain pointer, as the manager owns the loader,
 * and a null pointer means that it is released. Leave and Detach are the two ways to that state.
 */
#include "content/loader/QelAssetInstance.h"

#include <thread>

#include "content/QelPackageLoader.h"
#include "content/loader/QelAssetLoaderManager.h"
#include "content/tables/QelAssetBundleTable.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Clocks.h"
#include "engine/base/Text.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr double kBlockLoadTimeoutSeconds = 30.0;
constexpr std::chrono::milliseconds kBlockLoadPause{33};

}  // namespace

QelAssetInstance::QelAssetInstance(const ASSET_PATH& FilePath, ASSET_BANDLE_NAME AssetBundleName)
    : m_FilePath(FilePath),
      m_AssetName(CreateAssetName(FilePath.ToString())),
      m_AssetBundleName(std::move(AssetBundleName)) {}

QelAssetInstance::QelAssetInstance(const ASSET_BANDLE_NAME& AssetBundleName)
    : m_AssetName(CreateAssetName(AssetBundleName.ToString())), m_AssetBundleName(AssetBundleName) {}

ASSET_BANDLE_NAME QelAssetInstance::CreateAssetBundleName(const ASSET_PATH& FilePath) {
    const QelAssetBundleTable* const table = QelPackageLoader::FindAssetBundleTable();
    return table ? ASSET_BANDLE_NAME(table->FilePath2AbIdx(FilePath)) : ASSET_BANDLE_NAME();
}

std::optional<std::string> QelAssetInstance::CreateAssetName(const std::optional<std::string>& FilePath) {
    if (!FilePath) return std::nullopt;
    // Slashes are unified first, so that AssetNameOf meets one kind of separator:
    // "chara\body.prefab" gives "body".
    return std::string(AssetNameOf(ReplaceAll(*FilePath, "\\", "/")));
}

ASSET_BANDLE_NAME QelAssetInstance::GetAssetBundleName() const {
    return m_FilePath.UseResources() ? ASSET_BANDLE_NAME() : m_AssetBundleName;
}

QelAssetLoader* QelAssetInstance::Join() {
    // Keeps what it finds even if the kind is wrong; Attach checks that, and Start then leaves it.
    return m_Loader = QelAssetLoaderManager::I()->Get(m_AssetName, this);
}

void QelAssetInstance::Start(std::shared_ptr<QelAssetLoader> loader) {
    Leave(true);  // It may have joined a loader of another kind.
    loader->Load();
    // Taken before the move below empties the shared pointer.
    m_Loader = loader.get();
    QelAssetLoaderManager::I()->Register(std::move(loader), this);
}

QelAssetLoader& QelAssetInstance::HeldLoader() const {
    if (!m_Loader) throw std::logic_error("the handle of " + m_AssetName.value_or("") + " is released");
    return *m_Loader;
}

QelAssetLoader& QelAssetInstance::EndedLoader() const {
    // A failed load has ended too, so it passes this check.
    if (!HeldLoader().IsLoadEnd()) throw std::logic_error(m_AssetName.value_or("") + " is still loading");
    return *m_Loader;
}

void QelAssetInstance::ForceBlockLoad() {
    const double start = WallClock::Seconds();
    // Returns at once if the handle is released or the load has ended, and otherwise blocks the
    // thread, pausing 33 ms between steps. A timeout is only logged: the handle keeps its loader,
    // and the load can still finish later.
    while (m_Loader && !m_Loader->IsLoadEnd()) {
        AssetLibrary::Get().DeliverFinished();
        m_Loader->Update();
        if (WallClock::Seconds() - start > kBlockLoadTimeoutSeconds) return Log::Error("BlockLoad Timeout");
        std::this_thread::sleep_for(kBlockLoadPause);
    }
}

void QelAssetInstance::Dispose(bool IsDisposing) {
    m_DisposedValue = true;
    Leave(IsDisposing);
}

void QelAssetInstance::Leave(bool IsDisposing) {
    // Cleared before UnRegister, so a call that comes back to this handle finds nothing left to
    // release.
    if (QelAssetLoader* const loader = std::exchange(m_Loader, nullptr)) {
        QelAssetLoaderManager::I()->UnRegister(*loader, this, IsDisposing);
    }
}

void QelAssetInstance::Detach() {
    // Unlike Leave, this does not call UnRegister, so the loader's list of handles stays as it is.
    m_Loader = nullptr;
    m_DisposedValue = true;
}

}  // namespace QelEngineBase
