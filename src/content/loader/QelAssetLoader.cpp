/*
 * Loads an asset step by step: Load picks the first step, and Update runs NextJob until a step
 * waits or ends. The bundle loader is registered on construction, but it is stepped only after the
 * handles for the dependences have ended. Those handles sit in a small tree that keeps the
 * dependences in use until ReleaseBundles, which both the idle sweep and Dispose call. A resource
 * address goes straight to its own two steps and joins the common path at JUST_LOADEND.
 */
#include "content/loader/QelAssetLoader.h"

#include <ranges>

#include "content/QelPackageLoader.h"
#include "content/loader/QelAssetBundleLoader.h"
#include "content/loader/QelAssetLoaderManager.h"
#include "content/tables/QelAssetBundleTable.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace QelEngineBase {
namespace {

using enum QelAssetLoader::JOBNO;

constexpr std::string_view LOG_PREFIX = "[ALOADER] ";

// An empty list counts as ended and a null slot does not. LookupUnLoadDependence needs both: a
// bundle without dependences is passed over, and one whose handles are not made yet is found.
bool HaveAllEnded(const std::vector<std::shared_ptr<QelVoidInstance>>& slots) {
    return std::ranges::all_of(slots, [](const auto& handle) { return handle && handle->IsLoadEnd(); });
}

}  // namespace

QelAssetLoader::QelAssetLoader(ASSET_PATH FilePath, ASSET_BANDLE_NAME AssetBundleName,
                               std::optional<std::string> AssetName, AssetType Type, LOAD_MODE LoadMode)
    : m_FilePath(std::move(FilePath)),
      m_AssetName(std::move(AssetName)),
      m_AssetBundleName(std::move(AssetBundleName)),
      m_AssetType(Type),
      m_LoadMode(LoadMode) {
    // Only logged; the loader is still built and registers its bundle.
    if (!m_FilePath.IsValid()) Log::Error("{}NotFoundAssetPath : {}", LOG_PREFIX, ToString());
    RegisterBundle();
}

// m_AssetType stays null here, so a derived loader must not get as far as FetchAsset, which calls
// it.
QelAssetLoader::QelAssetLoader(ASSET_BANDLE_NAME AssetBundleName, LOAD_MODE LoadMode)
    : m_AssetBundleName(std::move(AssetBundleName)), m_LoadMode(LoadMode) {
    RegisterBundle();
}

QelAssetLoader::~QelAssetLoader() = default;

void QelAssetLoader::RegisterBundle() {
    if (!m_FilePath.UseResources() && !m_AssetBundleName.IsValid()) {
        Log::Error("{}NotFoundAssetBundleName : {}", LOG_PREFIX, ToString());
    }
    m_AssetBundleLoader = QelAssetLoaderManager::I()->Register(m_FilePath, m_AssetBundleName, m_LoadMode);
}

std::string QelAssetLoader::ToString() const {
    return (m_FilePath.IsValid() ? m_FilePath.Text() : "(Dependence)") + " <- " +
           m_AssetBundleName.ToString();
}

void QelAssetLoader::Load() {
    if (m_Jobno != UNINITIALIZED) throw std::logic_error("an asset loader loads only once");
    m_Jobno = FirstJob();
}

QelAssetLoader::JOBNO QelAssetLoader::FirstJob() const {
    return m_FilePath.UseResources() ? RESOURCES_LOAD : DEPENDENCE_READ_A;
}

void QelAssetLoader::Update() {
    if (m_DisposedValue) return;
    try {
        // With a table at hand and no dependences, one call goes from DEPENDENCE_READ_A through
        // DEPENDENCE_READ_SYNC and DEPENDENCE_LOAD to ASSET_BUNDLE_LOADING.
        for (JOBNO next = NextJob(); next != m_Jobno; next = NextJob()) m_Jobno = next;
    } catch (...) {
        // Such as a damaged list of bundle names. Trying again in every frame would hold up everyone who
        // waits.
        Log::Exception("loading " + m_FilePath.Text());
        m_Jobno = FATAL_ERROR;
    }
}

QelAssetLoader::JOBNO QelAssetLoader::NextJob() {
    switch (m_Jobno) {
        case DEPENDENCE_READ_A: return ReadDependences();
        case DEPENDENCE_READ_SYNC: return DEPENDENCE_LOAD;
        case DEPENDENCE_LOAD: return LoadDependences();
        case DEPENDENCE_SYNC: return WaitForDependences();
        case ASSET_BUNDLE_LOADING: return WaitForBundle();
        case ASSET_LOAD:
            m_AssetRequest = LoadAssetAsync(*m_AssetBundleLoader, m_AssetName.value_or(""));
            return ASSET_LOADING;
        case ASSET_LOADING: return m_AssetRequest->IsDone() ? ASSET_FETCH : m_Jobno;
        case ASSET_FETCH: return FetchAsset();
        case RESOURCES_LOAD: return LoadResource();
        case RESOURCES_WAIT: return WaitForResource();
        // While the hook gives false the step stays the same, so the hook is asked again at the
        // next Update.
        case JUST_LOADEND: return OnJustLoadEndEvent() ? LOADEND : m_Jobno;
        default: return m_Jobno;
    }
}

QelAssetLoader::JOBNO QelAssetLoader::ReadDependences() {
    // The table is not looked at while the package loader is busy; the same step is tried again at
    // the next Update.
    if (QelPackageLoader::I()->IsBusy()) return m_Jobno;
    const QelAssetBundleTable* const table = QelPackageLoader::I()->GetAssetBundleTable();
    // Without a table there is no tree, and LoadDependences goes straight on to the bundle itself.
    if (!table) return DEPENDENCE_LOAD;

    // The tree lives inside the optional and m_LoadingDependences will point into it, so it must
    // not be rebuilt during the wait.
    AssetBundleDependence& root = m_AssetBundleDependences.emplace(AssetBundleDependence{m_AssetBundleName});
    for (const int index : table->GetDependenceList(m_AssetBundleName.AssetBundleIndex)) {
        root.m_Dependence.push_back({ASSET_BANDLE_NAME(index)});
    }
    // LoadDependences uses one index for both lists, so they need the same length. A list of 4 and
    // 9 gives two children and two null slots.
    root.m_DependenceInstances.resize(root.m_Dependence.size());
    return DEPENDENCE_READ_SYNC;
}

QelAssetLoader::JOBNO QelAssetLoader::LoadDependences() {
    // Runs once before and once after the wait. With dependences 4 and 9, the first pass finds the
    // root, as its slots are null, and makes two handles. After DEPENDENCE_SYNC both have ended,
    // the search gives null and the bundle's own load begins.
    if (m_AssetBundleDependences) m_LoadingDependences = LookupUnLoadDependence(*m_AssetBundleDependences);
    if (!m_LoadingDependences) return ASSET_BUNDLE_LOADING;

    for (size_t i = 0; i < m_LoadingDependences->m_Dependence.size(); ++i) {
        m_LoadingDependences->m_DependenceInstances[i] = std::make_shared<QelVoidInstance>(
            m_LoadingDependences->m_Dependence[i].m_AssetBundleName, m_LoadMode);
    }
    return DEPENDENCE_SYNC;
}

QelAssetLoader::JOBNO QelAssetLoader::WaitForDependences() const {
    return HaveAllEnded(m_LoadingDependences->m_DependenceInstances) ? DEPENDENCE_LOAD : m_Jobno;
}

// Searches children before their parent, so the deepest bundle that still waits for its
// dependences comes first.
QelAssetLoader::AssetBundleDependence* QelAssetLoader::LookupUnLoadDependence(AssetBundleDependence& Depend) {
    for (AssetBundleDependence& child : Depend.m_Dependence) {
        if (AssetBundleDependence* const found = LookupUnLoadDependence(child)) return found;
    }
    return HaveAllEnded(Depend.m_DependenceInstances) ? nullptr : &Depend;
}

QelAssetLoader::JOBNO QelAssetLoader::WaitForBundle() {
    m_AssetBundleLoader->Update();
    // The bundle loader's IsLoadEnd is false after a failure, unlike the one of this class, so
    // failure has to be asked for separately.
    if (m_AssetBundleLoader->IsLoadEnd()) return ASSET_LOAD;
    return m_AssetBundleLoader->IsFatalError() ? FATAL_ERROR : m_Jobno;
}

std::shared_ptr<AssetRequest> QelAssetLoader::LoadAssetAsync(QelAssetBundleLoader& assetBundleLoader,
                                                             const std::string& assetName) {
    // Needs a loaded bundle, which WaitForBundle has made sure of. The call also restarts the
    // bundle's idle time.
    return assetBundleLoader.GetAssetBundle()->FetchAsync(assetName);
}

QelAssetLoader::JOBNO QelAssetLoader::FetchAsset() {
    const AssetList fetched = std::exchange(m_AssetRequest, nullptr)->All();
    // The first asset of the wanted kind becomes the main one, wherever it stands in the list. If
    // a texture comes before a sprite and the check accepts only sprites, the sprite is chosen,
    // and both stay in m_AssetSubstances. An empty list fails like one without a match.
    const auto main =
        std::ranges::find_if(fetched, [this](const auto& asset) { return m_AssetType(*asset); });
    if (main == fetched.end()) {
        Log::Error("データの展開に失敗しました {}:{}", m_AssetName.value_or(""), m_FilePath.Text());
        return FATAL_ERROR;
    }
    m_AssetSubstance = *main;
    m_AssetSubstances = fetched;
    return JUST_LOADEND;
}

QelAssetLoader::JOBNO QelAssetLoader::LoadResource() {
    const std::string path = m_FilePath.Text();
    // Cuts off as many characters as ExtensionOf returns. If that is ".prefab" for
    // "ui/title.prefab", 15 - 7 leaves the 8 characters "ui/title".
    m_AssetRequest =
        AssetLibrary::Get().LoadResourceAsync(path.substr(0, path.size() - ExtensionOf(path).size()));
    return RESOURCES_WAIT;
}

QelAssetLoader::JOBNO QelAssetLoader::WaitForResource() {
    if (!m_AssetRequest->IsDone()) return m_Jobno;
    // m_AssetType is not asked on this route, and m_AssetSubstances stays empty.
    m_AssetSubstance = std::exchange(m_AssetRequest, nullptr)->Get<Template>();
    return JUST_LOADEND;
}

bool QelAssetLoader::SweepCounterUpdate() {
    if (!m_AssetBundleLoader) return false;
    // A bundle that is still loading, has failed or was used lately gives true, so the caller goes
    // on asking. After a release the bundle loader is null, and later calls stop at the check
    // above.
    if (!m_AssetBundleLoader->IsEnableSweep()) return true;
    ReleaseBundles(true);
    return false;
}

void QelAssetLoader::Dispose(bool IsDisposing) {
    // Set first, because releasing the handles below can lead back here.
    if (std::exchange(m_DisposedValue, true)) return;
    OnDisposeUnmanaged();
    // Walks a copy, since a handle that is disposed can be erased from m_ReferenceInstances
    // through UnRegister, which would invalidate the iteration.
    for (QelAssetInstance* const handle : std::vector(m_ReferenceInstances)) handle->Dispose(IsDisposing);
    m_ReferenceInstances.clear();

    // What is still held when the program ends is no leak.
    if (m_AssetBundleDependences && !IsDisposing && !Engine::IsEnding()) {
        // A swept loader has no tree any more and is not reported.
        const std::string name = m_AssetName.value_or("");
        Log::Error("{}メモリーリークしています。 {}", LOG_PREFIX,
                   name.empty() ? m_AssetBundleName.ToString() : name);
    }
    ReleaseBundles(IsDisposing);

    // When the handle was merely dropped, the asset references are left to the destructor.
    if (!IsDisposing) return;
    OnDisposeManaged();
    m_AssetSubstance = nullptr;
    m_AssetSubstances.clear();
    m_AssetRequest = nullptr;
}

// May run twice, first for the sweep and then for Dispose; the second time the members are empty
// and nothing happens.
void QelAssetLoader::ReleaseBundles(bool IsDisposing) {
    if (m_AssetBundleDependences) RecursiveDependenceDispose(*m_AssetBundleDependences, IsDisposing);
    m_AssetBundleDependences.reset();
    // It pointed into the tree that was just destroyed.
    m_LoadingDependences = nullptr;
    if (const auto bundleLoader = std::exchange(m_AssetBundleLoader, nullptr)) {
        QelAssetLoaderManager::I()->UnRegister(*bundleLoader, IsDisposing);
    }
}

void QelAssetLoader::RecursiveDependenceDispose(AssetBundleDependence& Depend, bool IsDisposing) {
    auto& children = Depend.m_Dependence;
    // Goes backwards through the children and then the slots, so handles for 4 and 9 are released
    // as 9, then 4.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        RecursiveDependenceDispose(*child, IsDisposing);
    auto& slots = Depend.m_DependenceInstances;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        // A slot is still null if the load stopped before LoadDependences filled it.
        if (*slot) std::exchange(*slot, nullptr)->Dispose(IsDisposing);
    }
}

}  // namespace QelEngineBase
