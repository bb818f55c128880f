#include "content/loader/TypedInstances.h"

#include "content/loader/QelAssetBundleLoader.h"
#include "content/tables/QelAssetBundleTable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace QelEngineBase {
namespace {

constexpr int kTableBundleIndex = 2;

}  // namespace

QelPpbTextureLoader::QelPpbTextureLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                                         std::optional<std::string> AssetName, LOAD_MODE LoadMode)
    : QelTypedLoader(std::move(FilePath), std::move(AssetBundleName), std::move(AssetName), LoadMode) {
    AssetBundleLoader().SetAssetBundleUnloadFlag(false);
}

QelSceneLoader::QelSceneLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                               std::optional<std::string> AssetName, LOAD_MODE LoadMode)
    : QelAssetLoader(std::move(FilePath), std::move(AssetBundleName), std::move(AssetName), nullptr,
                     LoadMode) {}

QelAssetLoader::JOBNO QelSceneLoader::NextJob() {
    return CurrentJobno() == JOBNO::ASSET_LOAD ? JOBNO::JUST_LOADEND : QelAssetLoader::NextJob();
}

QelAssetLoader::JOBNO QelVoidLoader::NextJob() {
    return CurrentJobno() == JOBNO::ASSET_LOAD ? JOBNO::LOADEND : QelAssetLoader::NextJob();
}

std::vector<std::shared_ptr<Sprite>> QelSpriteInstance::GetSubstances() const {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const auto& asset : EndedLoader().GetSubstances())
        sprites.push_back(std::dynamic_pointer_cast<Sprite>(asset));
    return sprites;
}

QelAssetBundleTableInstance::QelAssetBundleTableInstance(const ASSET_PATH& FilePath, LOAD_MODE LoadMode)
    : QelAssetInstance(FilePath, ASSET_BANDLE_NAME(kTableBundleIndex)) {
    Attach<QelAssetBundleTableLoader>(LoadMode);
}

std::shared_ptr<QelAssetBundleTable> QelAssetBundleTableInstance::GetSubstance() const {
    return IsLoadEnd() ? std::dynamic_pointer_cast<QelAssetBundleTable>(EndedLoader().GetSubstance())
                       : nullptr;
}

QelSceneInstance::QelSceneInstance(const ASSET_PATH& FilePath, LOAD_MODE LoadMode)
    : QelAssetInstance(FilePath, CreateAssetBundleName(FilePath)) {
    Attach<QelSceneLoader>(LoadMode);
}

void QelSceneInstance::LoadAsync(bool IsAdditive) {
    m_AsyncOpe = SceneManager::Get().LoadAsync(HeldLoader().GetAssetName().value_or(""),
                                               IsAdditive ? SceneMode::Additive : SceneMode::Single);
    if (m_AsyncOpe) m_AsyncOpe->SetAllowActivation(false);
}

bool QelSceneInstance::IsAsyncEnd() const {
    return !m_AsyncOpe || m_AsyncOpe->Progress() >= SceneOperation::kHeldProgress;
}

void QelSceneInstance::Play() {
    if (m_AsyncOpe) m_AsyncOpe->SetAllowActivation(true);
}

bool QelSceneInstance::IsPlaying() const {
    return m_AsyncOpe && m_AsyncOpe->IsDone() && !m_AsyncOpe->Failed();
}

QelVoidInstance::QelVoidInstance(const ASSET_BANDLE_NAME& AssetBundleName, LOAD_MODE LoadMode)
    : QelAssetInstance(AssetBundleName) {
    if (!Join()) Start(std::make_shared<QelVoidLoader>(AssetBundleName, LoadMode));
}

}  // namespace QelEngineBase
