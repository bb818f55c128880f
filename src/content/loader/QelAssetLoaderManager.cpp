#include "content/loader/QelAssetLoaderManager.h"

#include "content/loader/QelAssetBundleLoader.h"
#include "content/loader/QelAssetInstance.h"
#include "content/tables/QelBaseFile.h"
#include "engine/base/Clocks.h"
#include "engine/ui/gui/Gui.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr double kLocalLoadBudgetSeconds = 0.008;

/// Gives what the list held, which may be the last reference.
template <class T>
std::shared_ptr<T> Take(std::vector<std::shared_ptr<T>>& list, const T& item) {
    const auto found =
        std::ranges::find(list, &item, [](const std::shared_ptr<T>& held) { return held.get(); });
    if (found == list.end()) return nullptr;
    std::shared_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace

QelAssetLoaderManager::~QelAssetLoaderManager() {
    for (const auto& loader : m_AssetLoaders) {
        for (QelAssetInstance* const handle : loader->GetEnumrator()) handle->Detach();
    }
}

QelAssetLoader* QelAssetLoaderManager::Get(const std::optional<std::string>& AssetName,
                                           QelAssetInstance* Instance) {
    if (!AssetName) return nullptr;
    for (const auto& loader : m_AssetLoaders) {
        if (loader->GetAssetName() != AssetName) continue;
        loader->Register(Instance);
        return loader.get();
    }
    return nullptr;
}

void QelAssetLoaderManager::Register(std::shared_ptr<QelAssetLoader> Loader, QelAssetInstance* Instance) {
    Loader->Register(Instance);
    m_AssetLoaders.push_back(Loader);
    m_AssetLoadersLoading.insert(m_AssetLoadersLoading.begin(), std::move(Loader));
}

bool QelAssetLoaderManager::UnRegister(QelAssetLoader& Loader, QelAssetInstance* Instance, bool IsDisposing) {
    Loader.UnRegister(Instance);
    if (Loader.GetRefCount() > 0) return false;

    const auto keptWhileDisposed = Take(m_AssetLoaders, Loader);
    Take(m_AssetLoadersLoading, Loader);
    Take(m_AssetLoadersSweeping, Loader);
    Loader.Dispose(IsDisposing);
    return true;
}

std::shared_ptr<QelAssetBundleLoader> QelAssetLoaderManager::Register(
    const ASSET_PATH& FilePath, const ASSET_BANDLE_NAME& AssetBundleName, LOAD_MODE LoadMode) {
    for (const auto& loader : m_AssetBundleLoaders) {
        if (!loader->GetAssetBundleName().Equals(AssetBundleName)) continue;
        loader->AddRefCount();
        return loader;
    }
    return m_AssetBundleLoaders.emplace_back(
        std::make_shared<QelAssetBundleLoader>(FilePath, AssetBundleName, LoadMode));
}

void QelAssetLoaderManager::UnRegister(QelAssetBundleLoader& Loader, bool IsDisposing) {
    if (!Loader.DecRefCount()) return;
    Loader.Dispose(IsDisposing);
    Take(m_AssetBundleLoaders, Loader);
}

std::shared_ptr<Stream> QelAssetLoaderManager::RegisterUMMStream(const char* ptr, uint32_t size) {
    return std::make_shared<MemoryStream>(ptr ? Bytes(ptr, size) : Bytes());
}

void QelAssetLoaderManager::Update(LOAD_MODE LoadMode) {
    if (LoadMode == LOAD_MODE::DOWNLOAD_RESOURCE_LOAD && QelBaseFile::IsBusy()) return;
    StepLoaders(LoadMode);
    for (const auto& loader : std::vector(m_AssetLoadersSweeping)) {
        if (!loader->SweepCounterUpdate()) Take(m_AssetLoadersSweeping, *loader);
    }
}

void QelAssetLoaderManager::StepLoaders(LOAD_MODE LoadMode) {
    const double start = WallClock::Seconds();
    const bool hasBudget = LoadMode != LOAD_MODE::DOWNLOAD_RESOURCE_LOAD;
    int stepped = 0;
    for (const auto& loader : std::vector(m_AssetLoadersLoading)) {
        loader->Update();
        if (loader->IsLoadEnd()) Take(m_AssetLoadersLoading, *loader);
        if (!loader->IsDependenceLoading()) ++stepped;
        if (hasBudget && stepped >= MAX_LOADING_NUM &&
            WallClock::Seconds() - start >= kLocalLoadBudgetSeconds)
            break;
    }
}

std::string QelAssetLoaderManager::OverlayText() const {
    std::string text = "<color=#ff0000><b>[QelAssetManager]</b></color>";
    for (const auto& loader : m_AssetLoaders) {
        text += fmt::format("\n    <color=#ffffff><b>{} ({})</b></color>", loader->ToString(),
                            loader->GetRefCount());
    }
    return text;
}

void QelAssetLoaderManager::OnGUI() {
    constexpr float kMinFieldHeight = 180.0f;
    const GuiStyle style{.font = nullptr, .fontSize = 14.0f, .richText = true, .framed = true};
    const std::string text = OverlayText();
    const Vector2 size = Gui::Measure(text, style);
    scrollViewVector = Gui::ScrollView(scrollViewRect, scrollViewVector, {0.0f, 0.0f, size.x, size.y}, [&] {
        Gui::TextField({0.0f, 0.0f, size.x, std::max(size.y, kMinFieldHeight)}, text, style);
    });
}

size_t QelAssetLoaderManager::TestStream::Read(std::span<char> buffer) {
    Log::Info("ptr = {3}, size = {0} / buffet = {4}({5}), offset = {1}, count = {2} / Position = {6}",
              Length(), 0, buffer.size(), m_Ptr, static_cast<const void*>(buffer.data()), buffer.size(),
              Position());
    return MemoryStream::Read(buffer);
}

}  // namespace QelEngineBase
