#pragma once

#include "core/agent/QelSingletonAgent.h"
#include "core/flow/AdditiveFlowStack.h"
#include "core/flow/FlowTables.h"
#include "engine/scene/SceneManager.h"

namespace QelEngineBase {
class QelSceneInstance;
}

/// The only way to change scenes: whole scenes of FLOW, and a stack of sub-scenes of ADDITIVE_FLOW on top.
/// A request that cannot be met is logged and refused. When it wakes, it switches the logger off.
class FlowController : public QelEngineBase::QelSingletonAgent<FlowController> {
public:
    using FLOW = ::FLOW;
    using ADDITIVE_FLOW = ::ADDITIVE_FLOW;
    using PRELOAD_BEGIN_EVENT = std::function<void()>;
    /// The pre-loaded scene's load waits until this gives true.
    using PRELOAD_IS_LOAD_END_EVENT = std::function<bool()>;
    using PRELOAD_DESTROY_EVENT = std::function<void()>;
    using JUST_LOAD_END_EVENT = engine::Event<>;
    // Each is told the key of a scene.
    using LoadSceneStartAction = std::function<void(const ASSET_PATH&)>;
    using LoadSceneEndAction = std::function<void(const ASSET_PATH&)>;
    using LoadAdditiveSceneStartAction = std::function<void(const ASSET_PATH&)>;
    using LoadAdditiveSceneEndAction = std::function<void(const ASSET_PATH&)>;

    static constexpr size_t PREV_FLOW_LIST_NUM = 3;
    static constexpr std::string_view LOG_ID = "<color=#00FF00>[FLOW_CONTROLLER]</color> ";

    static void OnBeforeSceneLoadRuntimeMethod();

    // Whole scenes

    /// Poll IsLoadEndScene. If a pre-loaded scene is waiting, that one is shown, whatever `Flow` is.
    void ChangeFlow(const ASSET_PATH& Flow);
    /// Loads a scene and holds it until ChangeFlow. The load starts once `IsLoadEvent` gives true, and
    /// `DestroyEvent` runs one frame after the change.
    void PreLoadFlow(const ASSET_PATH& Flow, PRELOAD_BEGIN_EVENT BeginEvent = {},
                     PRELOAD_IS_LOAD_END_EVENT IsLoadEvent = {}, PRELOAD_DESTROY_EVENT DestroyEvent = {});
    /// Changes to the scene that was left last, and takes it off the history.
    void ChangePrevFlow();
    /// After any change under way. From then on, requests are ignored.
    void ChangeShutdown();

    /// True from the end of a change to the next request. It stays false when a load fails.
    bool IsLoadEndScene() const { return m_IsLoadEndScene; }
    bool IsPreLoadReady() const { return m_IsPreLoadReady; }
    bool IsCheneSceneEnd() const { return !m_Load.IsHeld() && !m_IsPreLoadScene; }
    bool IsPlayAll() const { return false; }
    const ASSET_PATH& NowFlow() const { return m_NowFlow; }
    /// The scene that was left last. Before the first change it is the invalid address, so compare it from
    /// the right: `FLOW::DOWNLOAD == GetPrevFlowName()`.
    ASSET_PATH GetPrevFlowName() const {
        return m_PrevFlowList.empty() ? ASSET_PATH() : m_PrevFlowList.back();
    }
    FLOW& FlowInfo() { return m_FlowInfo; }

    void SetLoadSceneStartAction(LoadSceneStartAction action) { m_LoadSceneStartAction = std::move(action); }
    void SetLoadSceneEndAction(LoadSceneEndAction action) { m_LoadSceneEndAction = std::move(action); }
    /// Right before a loaded scene is let in.
    JUST_LOAD_END_EVENT OnJustLoadEndEvent;

    // Sub-scenes. Only the top one takes touches. A change of the whole scene does not clear the stack.

    void AddAdditiveFlow(const ASSET_PATH& additiveFlow);
    void UnloadTopAdditiveFlow();
    void UnloadAdditiveFlow(const ASSET_PATH& additiveFlow);

    bool IsOnAdditiveFlow() const { return m_AdditiveFlowStack.Count() > 0; }
    bool IsOnAdditiveFlow(const ASSET_PATH& additiveFlow) const;
    /// Whether all on the stack are loaded.
    bool IsLoadEndAdditiveFlow() const;
    /// True, with an error logged, for a scene that is not on the stack, so that nobody waits in vain.
    bool IsLoadEndAdditiveFlow(const ASSET_PATH& additiveFlow) const;
    bool IsAdditiveSceneUnloadEnd() const { return m_bIsAdditiveSceneUnloadEnd; }
    std::optional<std::string> GetTopAdditiveFlowName() const;
    ADDITIVE_FLOW& AdditiveFlowInfo() { return m_AdditiveFlowInfo; }

    void SetLoadAdditiveSceneStartAction(LoadAdditiveSceneStartAction action) {
        m_LoadAdditiveSceneStartAction = std::move(action);
    }
    /// Runs once a sub-scene is loaded and active.
    void SetLoadAdditiveSceneEndAction(LoadAdditiveSceneEndAction action) {
        m_LoadAdditiveSceneEndAction = std::move(action);
    }

    // Finding flows

    /// The first TFlow on an active node of any loaded scene.
    template <class TFlow>
    engine::Ref<TFlow> GetSceneFlow(bool isLog = true) const {
        for (const engine::Ref<engine::Scene>& scene : engine::SceneManager::Get().Scenes()) {
            if (const auto flows = scene->FindComponents<TFlow>(); !flows.empty()) return flows.front();
        }
        if (isLog) ReportNoFlow("GetSceneFlow", !engine::SceneManager::Get().Scenes().empty(), typeid(TFlow));
        return nullptr;
    }
    /// The same in the active scene only. A failure is always logged.
    template <class TFlow>
    engine::Ref<TFlow> GetTopSceneFlow() const {
        const engine::Ref<engine::Scene> scene = engine::SceneManager::Get().ActiveScene();
        if (const auto flows = scene->FindComponents<TFlow>(); !flows.empty()) return flows.front();
        ReportNoFlow("GetActiveSceneFlow", scene->IsLoaded(), typeid(TFlow));
        return nullptr;
    }
    /// Empty, with a warning, while the active scene is still loading.
    std::vector<engine::Ref<engine::SceneNode>> GetTopRootSceneNodes() const;

private:
    /// A scene on its way in, from a bundle or built in.
    struct SceneLoad {
        bool IsHeld() const { return loader || operation; }
        bool IsReady() const { return operation && !operation->Failed(); }
        void Dispose();

        std::shared_ptr<QelEngineBase::QelSceneInstance> loader;
        std::shared_ptr<engine::SceneOperation> operation;
    };

    static void ReportNoFlow(std::string_view caller, bool isLoaded, const std::type_info& type);
    /// Brings `load` to the point where only its activation is held back, unless it fails.
    static engine::Routine Prepare(SceneLoad& load, ASSET_PATH scene, bool fromBundle,
                                   engine::SceneMode mode);

    void OnWake() override;
    void OnDestroy() override;

    bool AcceptRequest(std::string_view caller, const ASSET_PATH& Flow);
    void StartChange(const ASSET_PATH& Flow);
    engine::Routine AsyncChangeScene(ASSET_PATH Flow);
    void CompleteChange(const ASSET_PATH& Flow);
    void EndChange();

    bool IsInAdditiveTable(std::string_view caller, const ASSET_PATH& additiveFlow) const;
    engine::Routine AsyncChangeAddtiveScene(AdditiveFlowStack::Entry entry);
    void CompleteAdditiveLoad(AdditiveFlowStack::Data& entry, engine::Scene& scene);
    void Unload(AdditiveFlowStack::Entry entry);
    engine::Routine AsyncUnloadScene(engine::Ref<engine::Scene> scene);

    FLOW m_FlowInfo;
    SceneLoad m_Load;
    /// Of the bundle scene now shown; kept until the next scene is ready.
    std::shared_ptr<QelEngineBase::QelSceneInstance> m_SceneLoaderOld;
    engine::Routine m_ChangeSceneRoutine;
    PRELOAD_BEGIN_EVENT m_PreLoadBeginEvent;
    PRELOAD_IS_LOAD_END_EVENT m_PreLoadIsLoadEndEvent;
    PRELOAD_DESTROY_EVENT m_PreLoadDestroyEvent;
    LoadSceneStartAction m_LoadSceneStartAction;
    LoadSceneEndAction m_LoadSceneEndAction;
    bool m_IsLoadEndScene = false;
    bool m_IsPreLoadScene = false;  ///< A pre-load waits for its ChangeFlow.
    bool m_IsPreLoadReady = false;
    bool m_ChangeShutdown = false;
    bool m_DelayedChangeShutdown = false;
    ASSET_PATH m_NowFlow;
    ASSET_PATH m_NowChangeFlow;
    std::vector<ASSET_PATH> m_PrevFlowList;  ///< Oldest first.

    ADDITIVE_FLOW m_AdditiveFlowInfo;
    SceneLoad m_AdditiveLoad;
    LoadAdditiveSceneStartAction m_LoadAdditiveSceneStartAction;
    LoadAdditiveSceneEndAction m_LoadAdditiveSceneEndAction;
    AdditiveFlowStack m_AdditiveFlowStack;
    ASSET_PATH m_NowChangeAdditiveFlow;
    bool m_bIsAdditiveSceneUnloadEnd = true;
};
