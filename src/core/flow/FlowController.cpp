/*
 * Changes whole scenes and stacks sub-scenes on top of them, each through a routine that shares
 * Prepare: the scene is loaded up to the point just before activation and then let in. One
 * whole-scene change runs at a time, guarded by m_ChangeSceneRoutine, and its routine passes
 * through CompleteChange and EndChange; a pre-load is the same change, held until ChangeFlow lets
 * it go on. Sub-scenes go on m_AdditiveFlowStack before they load, so an unload can drop an entry
 * whose scene is still on its way, and the loading routine checks for that at its end.
 */
#include "core/flow/FlowController.h"

#include "content/QelPackageLoader.h"
#include "content/loader/QelAssetLoaderManager.h"
#include "core/flow/FlowBase.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using namespace QelEngineBase;

namespace {

/// Takes a copy, since an action may replace itself. Its failure must not end the change half way.
template <class... Args>
void Notify(std::function<void(Args...)> action, std::type_identity_t<Args>... args) {
    if (action) Guarded("a scene change's action", [&] { action(args...); });
}

/// Whether a pre-loaded scene may load. One whose check fails gives no answer, which ends its change.
template <class Check>
std::optional<bool> Ask(const Check& isLoadEnd) {
    std::optional<bool> answer;
    Guarded("a pre-load's readiness check", [&] { answer = isLoadEnd(); });
    return answer;
}

void Release(std::shared_ptr<QelSceneInstance>& handle) {
    // The handle is cleared as it is disposed, so a second release does nothing.
    if (handle) std::exchange(handle, nullptr)->Dispose();
}

void ReportAlreadyLoading(std::string_view caller, const ASSET_PATH& request, const ASSET_PATH& loading) {
    Log::Error("{}() 既にロードが行われています。：リクエスト = {}, ロード中 = {}", caller, request.Text(),
               loading.Text());
}

void ReportLoadFailure(const ASSET_PATH& scene) {
    Log::Error("AsyncChangeScene() ロードに失敗しました。：{}", scene.Text());
}

void LoadShutdownScene() {
    SceneManager::Get().Load(FLOW::SHUTDOWN.Text());
}

}  // namespace

void FlowController::OnBeforeSceneLoadRuntimeMethod() {
    InitializeOnBeforeSceneLoad("Templates/System/FlowController");
}

void FlowController::OnWake() {
    InitializeOnAwake();
    Log::SetEnabled(false);
    // The starting scene counts as the current flow, so the first change puts it in the list of
    // previous flows.
    m_NowFlow = ASSET_PATH(SceneManager::Get().ActiveScene()->Name(), true);
}

void FlowController::OnDestroy() {
    m_Load.Dispose();
    m_AdditiveLoad.Dispose();
    Release(m_SceneLoaderOld);
}

void FlowController::SceneLoad::Dispose() {
    Release(loader);
    operation = nullptr;
}

// Fills `load` and returns with the scene loaded but held back. After a failure `load` has no
// operation, which the callers test with IsReady once the routine has ended.
Routine FlowController::Prepare(SceneLoad& load, ASSET_PATH scene, bool fromBundle, SceneMode mode) {
    if (fromBundle) {
        load.loader = QelPackageLoader::I()->LoadSceneAsync(scene);
        while (!load.loader->IsLoadEnd()) co_yield NextFrame();
        if (load.loader->IsFatalError()) co_return;
        load.loader->LoadAsync(mode == SceneMode::Additive);
        load.operation = load.loader->Operation();
    } else {
        load.operation = SceneManager::Get().LoadAsync(scene.Text(), mode);
    }
    if (!load.operation) co_return;
    // Without this the scene would switch in as soon as it was loaded, before a pre-load had been
    // confirmed or the listeners told.
    load.operation->SetAllowActivation(false);
    while (load.operation->Progress() < SceneOperation::kHeldProgress) co_yield NextFrame();
}

// Whole scenes

void FlowController::ChangeFlow(const ASSET_PATH& Flow) {
    Log::Info("{}ChangeFlow [{}] => [{}]", LOG_ID, m_NowFlow.Text(), Flow.Text());
    // A pre-load is under way, so no new change starts: clearing the flag releases
    // AsyncChangeScene from its wait, now or when it gets there.
    if (m_IsPreLoadScene) {
        if (Flow != m_NowChangeFlow) {
            Log::Error(
                "ChangeFlow() PreLoadされたシーンと違うシーンを要求しています。"
                "キャンセルは出来ないのでPreLoadされたシーンをロードします。：リクエスト = {}, ロード中 = {}",
                Flow.Text(), m_NowChangeFlow.Text());
        }
        m_IsPreLoadScene = false;
        m_IsPreLoadReady = true;
        return;
    }
    if (!AcceptRequest("ChangeFlow", Flow)) return;
    StartChange(Flow);
    m_IsPreLoadReady = true;
}

void FlowController::PreLoadFlow(const ASSET_PATH& Flow, PRELOAD_BEGIN_EVENT BeginEvent,
                                 PRELOAD_IS_LOAD_END_EVENT IsLoadEvent, PRELOAD_DESTROY_EVENT DestroyEvent) {
    Log::Info("{}PreLoadFlow [{}] => [{}]", LOG_ID, m_NowFlow.Text(), Flow.Text());
    if (!AcceptRequest("PreLoadFlow", Flow)) return;
    // Both flags are set before StartChange, because the routine acts on them. m_IsPreLoadReady
    // turns true once the scene is held ready, or at once when ChangeFlow asks for it.
    m_IsPreLoadReady = false;
    m_IsPreLoadScene = true;
    m_PreLoadBeginEvent = std::move(BeginEvent);
    m_PreLoadIsLoadEndEvent = std::move(IsLoadEvent);
    m_PreLoadDestroyEvent = std::move(DestroyEvent);
    StartChange(Flow);
}

void FlowController::ChangePrevFlow() {
    if (m_PrevFlowList.empty()) return;
    const ASSET_PATH previous = m_PrevFlowList.back();
    // CompleteChange adds the flow being left, so repeated calls swap two flows: after A, B, C the
    // list is A, B; going back to B makes it A, C, and the next call leads to C.
    m_PrevFlowList.pop_back();
    ChangeFlow(previous);
}

void FlowController::ChangeShutdown() {
    if (std::exchange(m_ChangeShutdown, true)) return;
    // A running change is allowed to finish, and EndChange then loads the shutdown scene. From
    // here on AcceptRequest refuses new changes.
    m_DelayedChangeShutdown = static_cast<bool>(m_ChangeSceneRoutine);
    Log::Info(m_DelayedChangeShutdown ? "Delayed Request Shutdown" : "Request Shutdown");
    if (!m_DelayedChangeShutdown) LoadShutdownScene();
}

bool FlowController::AcceptRequest(std::string_view caller, const ASSET_PATH& Flow) {
    if (m_ChangeShutdown) return false;
    if (m_ChangeSceneRoutine && !m_IsLoadEndScene) {
        ReportAlreadyLoading(caller, Flow, m_NowChangeFlow);
        return false;
    }
    if (!m_FlowInfo.Find(Flow)) {
        Log::Error("{}() Flowリストに存在していません。：{}", caller, Flow.Text());
        return false;
    }
    if (!m_ChangeSceneRoutine) return true;

    // The last change is complete, and only waits out its final frame. Its callback may make a request too.
    m_ChangeSceneRoutine.Stop();
    // The stopped routine can no longer do its own clean-up, so it is done here. A callback in it
    // may have started another change, hence the second check, which then refuses this request.
    EndChange();
    return AcceptRequest(caller, Flow);
}

void FlowController::StartChange(const ASSET_PATH& Flow) {
    m_IsLoadEndScene = false;
    // The routine is stored before it starts, so a request made from the start action finds a
    // change in progress.
    m_ChangeSceneRoutine = AsyncChangeScene(Flow);
    StartRoutine(m_ChangeSceneRoutine);
}

// Takes the flow by value, as the routine outlives the caller's argument. Until activation the
// current scene stays in place, which is why each failure before that point can simply be
// abandoned.
Routine FlowController::AsyncChangeScene(ASSET_PATH Flow) {
    // A change that cannot go on leaves the scene as it is.
    const auto abandon = [this] {
        m_Load.Dispose();
        m_NowChangeFlow = {};
        m_IsPreLoadScene = false;
        EndChange();
    };
    Notify(m_LoadSceneStartAction, Flow);
    Notify(m_PreLoadBeginEvent);
    m_NowChangeFlow = Flow;
    // Without a check the loop is skipped; with one, it is asked once a frame until it says yes.
    while (m_PreLoadIsLoadEndEvent) {
        const std::optional<bool> isLoadEnd = Ask(m_PreLoadIsLoadEndEvent);
        if (!isLoadEnd) {
            abandon();
            co_return;
        }
        if (*isLoadEnd) break;
        co_yield NextFrame();
    }
    while (QelAssetLoaderManager::I()->IsLoading()) co_yield NextFrame();

    const Routine preparation =
        Prepare(m_Load, Flow, m_FlowInfo.Find(Flow)->FromAssetBundle, SceneMode::Single);
    co_yield preparation;
    if (!m_Load.IsReady()) {
        ReportLoadFailure(Flow);
        abandon();
        co_return;
    }

    // This is the loader of the scene still on show, kept since the last change. It is released
    // only now that the next scene is ready, so a failed load leaves it in place.
    Release(m_SceneLoaderOld);
    m_IsPreLoadReady = true;
    while (m_IsPreLoadScene) co_yield NextFrame();
    Guarded("a listener to a scene's load", [this] { OnJustLoadEndEvent.Invoke(); });
    m_Load.operation->SetAllowActivation(true);
    while (!m_Load.operation->IsDone()) co_yield NextFrame();
    // The new scene's loader is kept until the next change. It is null for a scene that is not
    // from a bundle.
    m_SceneLoaderOld = std::exchange(m_Load, {}).loader;

    CompleteChange(Flow);
    // During this frame the change counts as complete, and AcceptRequest may cut the wait short
    // for a new request.
    co_yield NextFrame();
    EndChange();
}

void FlowController::CompleteChange(const ASSET_PATH& Flow) {
    Log::Info("シーン切り替え完了");
    // Dropping the oldest entry first keeps the list within PREV_FLOW_LIST_NUM.
    if (m_PrevFlowList.size() >= PREV_FLOW_LIST_NUM) m_PrevFlowList.erase(m_PrevFlowList.begin());
    m_PrevFlowList.push_back(std::exchange(m_NowFlow, Flow));
    // m_IsLoadEndScene is still false here, so a change requested from this action is refused as
    // already loading.
    Notify(m_LoadSceneEndAction, Flow);
    m_NowChangeFlow = {};
    m_IsLoadEndScene = true;
}

void FlowController::EndChange() {
    // The routine and the events are cleared before the last callback, which may itself start a
    // pre-load; clearing them afterwards would wipe out the new one's.
    m_ChangeSceneRoutine = {};
    m_PreLoadBeginEvent = {};
    m_PreLoadIsLoadEndEvent = {};
    Notify(std::exchange(m_PreLoadDestroyEvent, {}));
    // Abandoned changes come through here too, so a delayed shutdown also follows a failed load.
    if (m_DelayedChangeShutdown && !m_ChangeSceneRoutine) {
        Log::Info("Delayed Shutdown");
        LoadShutdownScene();
    }
}

// Sub-scenes

bool FlowController::IsInAdditiveTable(std::string_view caller, const ASSET_PATH& additiveFlow) const {
    if (m_AdditiveFlowInfo.Find(additiveFlow)) return true;
    Log::Error("{}() AdditiveFlowリストに存在していません。： {}", caller, additiveFlow.Text());
    return false;
}

void FlowController::AddAdditiveFlow(const ASSET_PATH& additiveFlow) {
    Log::Info("AddAdditiveFlow Add[{}]", additiveFlow.Text());
    if (m_AdditiveLoad.IsHeld())
        return ReportAlreadyLoading("AddAdditiveFlow", additiveFlow, m_NowChangeAdditiveFlow);
    if (!IsInAdditiveTable("AddAdditiveFlow", additiveFlow)) return;
    if (m_AdditiveFlowStack.Contains(additiveFlow)) {
        return Log::Error("AddAdditiveFlow() 既に追加されているシーンです。：リクエスト = {}",
                          additiveFlow.Text());
    }

    // If the covered sub-scene is still loading, its list is empty and this does nothing;
    // CompleteAdditiveLoad switches its raycasters off later.
    if (const auto covered = m_AdditiveFlowStack.Peek()) covered->DisableRaycasters();
    const auto entry = std::make_shared<AdditiveFlowStack::Data>();
    entry->Flow = additiveFlow;
    entry->SceneName = AssetNameOf(additiveFlow.Text());
    // Pushed before the load starts, so a second request for the same flow is refused and an
    // unload can already remove it.
    m_AdditiveFlowStack.Push(entry);
    StartRoutine(AsyncChangeAddtiveScene(entry));
}

Routine FlowController::AsyncChangeAddtiveScene(AdditiveFlowStack::Entry entry) {
    const ASSET_PATH flow = entry->Flow;
    const bool fromBundle = m_AdditiveFlowInfo.Find(flow)->FromAssetBundle;
    Notify(m_LoadAdditiveSceneStartAction, flow);
    m_NowChangeAdditiveFlow = flow;

    const Routine preparation = Prepare(m_AdditiveLoad, flow, fromBundle, SceneMode::Additive);
    co_yield preparation;
    // The copy lets this routine go on with its own load after m_AdditiveLoad has passed to the
    // next sub-scene.
    SceneLoad load = m_AdditiveLoad;
    if (load.IsReady()) {
        load.operation->SetAllowActivation(true);
        // The next sub-scene may be asked for from here on if this one is from a bundle, and else once it is
        // in.
        if (fromBundle) m_AdditiveLoad = {};
        while (!load.operation->IsDone()) co_yield NextFrame();
    }
    // The member is cleared only if it still holds this load and not a later one.
    if (m_AdditiveLoad.operation == load.operation && m_AdditiveLoad.loader == load.loader)
        m_AdditiveLoad = {};

    const Ref<Scene> scene = load.IsReady() ? load.operation->GetScene() : nullptr;
    // Entries are compared, not flows: the flow may have been unloaded and added again meanwhile,
    // and that newer entry belongs to another routine.
    const bool isWanted = m_AdditiveFlowStack.GetData(flow) == entry;
    if (!scene) {
        ReportLoadFailure(flow);
        if (isWanted) m_AdditiveFlowStack.Remove(flow);
        // Gives input back to the sub-scene that AddAdditiveFlow had covered.
        if (const auto top = m_AdditiveFlowStack.Peek(); top && isWanted) top->RestoreRaycasters();
    } else if (isWanted) {
        CompleteAdditiveLoad(*entry, *scene);
    } else {
        // Unload dropped the entry while the scene was not yet loaded, so it falls to this routine
        // to remove the scene.
        StartRoutine(AsyncUnloadScene(scene));
    }
    // A sub-scene's loader is disposed as soon as the load is over, whereas that of a whole scene
    // is kept until the next change.
    load.Dispose();
    if (!m_AdditiveLoad.IsHeld()) m_NowChangeAdditiveFlow = {};
}

void FlowController::CompleteAdditiveLoad(AdditiveFlowStack::Data& entry, Scene& scene) {
    // Comes before the flow is looked up, since GetTopRootSceneNodes reads the active scene.
    SceneManager::Get().SetActiveScene(&scene);
    if (const Ref<IFlow> flow = GetTopSceneFlow<IFlow>()) {
        for (const Ref<GraphicRaycaster>& raycaster : flow->GetGraphicRaycasterList()) {
            // The state must be recorded before DisableRaycasters below, or RestoreRaycasters
            // would later leave everything off.
            if (raycaster) entry.RaycasterList.push_back({raycaster, raycaster->Enabled()});
        }
    }
    // It may have been covered while it was loading.
    if (m_AdditiveFlowStack.Peek().get() != &entry) entry.DisableRaycasters();
    // IsLoadEnd is still false during this action, so IsLoadEndAdditiveFlow does not yet report
    // the sub-scene as loaded.
    Notify(m_LoadAdditiveSceneEndAction, entry.Flow);
    entry.IsLoadEnd = true;
}

void FlowController::UnloadTopAdditiveFlow() {
    Unload(m_AdditiveFlowStack.Peek());
}

void FlowController::UnloadAdditiveFlow(const ASSET_PATH& additiveFlow) {
    Unload(m_AdditiveFlowInfo.Find(additiveFlow) ? m_AdditiveFlowStack.GetData(additiveFlow) : nullptr);
}

void FlowController::Unload(AdditiveFlowStack::Entry entry) {
    if (!entry) {
        // With nothing to unload the flag still reads as finished, so code that polls it does not
        // wait for an unload that never began.
        m_bIsAdditiveSceneUnloadEnd = true;
        return Log::Error("開放できるシーンがない");
    }
    m_AdditiveFlowStack.Remove(entry->Flow);
    Log::Info("UnLoadAdditiveFlow UnLoad[{}]", entry->SceneName);

    SceneManager& scenes = SceneManager::Get();
    // A scene that is still loading is left alone here; AsyncChangeAddtiveScene finds its entry
    // gone and unloads it.
    if (const Ref<Scene> scene = scenes.FindScene(entry->SceneName); scene && scene->IsLoaded()) {
        StartRoutine(AsyncUnloadScene(scene));
    }
    // The entry has been removed by now, so this is the sub-scene that is on top from here on, or
    // null if none is left.
    if (const auto top = m_AdditiveFlowStack.Peek()) {
        scenes.SetActiveScene(scenes.FindScene(top->SceneName));
        top->RestoreRaycasters();
    }
}

Routine FlowController::AsyncUnloadScene(Ref<Scene> scene) {
    m_bIsAdditiveSceneUnloadEnd = false;
    const std::shared_ptr<SceneOperation> unload = SceneManager::Get().UnloadAsync(scene);
    while (unload && !unload->IsDone()) co_yield NextFrame();
    m_bIsAdditiveSceneUnloadEnd = true;
}

bool FlowController::IsOnAdditiveFlow(const ASSET_PATH& additiveFlow) const {
    // True from the request on, even while the sub-scene is loading.
    return IsInAdditiveTable("IsLoadEndAdditiveScene", additiveFlow) &&
           m_AdditiveFlowStack.Contains(additiveFlow);
}

bool FlowController::IsLoadEndAdditiveFlow() const {
    // An empty stack gives true.
    return std::ranges::all_of(m_AdditiveFlowStack.List(),
                               [](const auto& entry) { return entry->IsLoadEnd; });
}

bool FlowController::IsLoadEndAdditiveFlow(const ASSET_PATH& additiveFlow) const {
    // An unknown flow, like one that is not on the stack, logs an error and counts as loaded,
    // which ends a caller's wait.
    if (!IsInAdditiveTable("IsLoadEndAdditiveScene", additiveFlow)) return true;
    if (const auto entry = m_AdditiveFlowStack.GetData(additiveFlow)) return entry->IsLoadEnd;
    Log::Error("IsLoadEndAdditiveFlow() 指定シーンはロードされていません。：{}", additiveFlow.Text());
    return true;
}

std::optional<std::string> FlowController::GetTopAdditiveFlowName() const {
    const auto top = m_AdditiveFlowStack.Peek();
    return top ? top->Flow.ToString() : std::nullopt;
}

// Finding flows

void FlowController::ReportNoFlow(std::string_view caller, bool isLoaded, const std::type_info& type) {
    if (!isLoaded) return Log::Warning("{}() シーンのロードが終わっていません。", caller);
    Log::Warning("{}() Flowオブジェクトが見つかりませんでした。：{}", caller, ShortNameOf(type));
}

std::vector<Ref<SceneNode>> FlowController::GetTopRootSceneNodes() const {
    const Ref<Scene> scene = SceneManager::Get().ActiveScene();
    // Until the active scene has loaded, the result is an empty list and a warning.
    if (scene->IsLoaded()) return scene->Roots();
    ReportNoFlow("GetActiveSceneFlow", false, typeid(SceneNode));
    return {};
}
