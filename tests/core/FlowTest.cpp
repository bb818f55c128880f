/*
 * Drives the flow controller through scene changes, preloading, stacked sub scenes, failures and
 * shutdown, and checks which scene is active and what remains loaded after each. A flow component
 * in the scenes writes its callbacks into a trace string, from which the order within a frame can
 * be read. Scenes come in two kinds, packed into bundles or built in, because the two are loaded
 * and released differently. Requests only start work, so a test has to step the engine until the
 * controller reports the end before it looks at the result. The last tests check the flow tables
 * against the shipped content and the naming of screenshots.
 */
#include "core/flow/FlowBase.h"
#include "core/flow/FlowController.h"
#include "core/system/QelEngineCore.h"
#include "engine/base/Clocks.h"
#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "support/framework/SmallContentTest.h"

namespace {

using namespace engine;
using namespace QelEngineBase;
using testing::ElementsAre;
namespace fs = std::filesystem;

enum class Job { Open, Pass, Wait, Done };

// Each callback adds its mark to trace: words for awake and start, a dot for an update and the
// first letter of the job for each job call.
struct TestFlow : FlowBase<Job> {
    static void Reflect(Type<TestFlow>& type) {
        type.Base<FlowBaseSeal>();
        type.Field("motto", &TestFlow::motto);
    }

    // The package loader must be idle by the time a flow awakes; otherwise the trace begins with
    // "too early".
    void FlowAwake() override { trace += QelPackageLoader::I()->IsBusy() ? "too early " : "awake "; }
    void FlowStart() override { trace += "start "; }
    void FlowUpdate() override { trace += "."; }
    // Jobno is a copy, so ChangeJob() does not make a later condition in the same call true. Pass
    // and Wait are reached through further calls, each of which leaves its own letter.
    void FlowJob(JOBNO Jobno) override {
        trace += EnumName(Jobno).front();
        if (Jobno == Job::Open) ChangeJob(Job::Pass);
        if (Jobno == Job::Pass) ChangeJob(Job::Wait);
        if (Jobno == Job::Wait && IsWaitTimer(1.0f)) ChangeJob(Job::Done);
    }

    std::shared_ptr<TextAsset> motto;
    std::string trace;
};

// The second canvas starts with its raycaster switched off. This tells a controller that restores
// the earlier state, giving true and false, from one that simply enables everything.
constexpr const char* kScene = R"(
- {name: Flow, TestFlow: {m_FlowCanvasList: [$On, $Off], motto: Texts/motto.txt}}
- {name: On, Canvas: {}, GraphicRaycaster: {}}
- {name: Off, Canvas: {}, GraphicRaycaster: {enabled: false}}
)";
constexpr const char* kAlreadyLoading = "既にロードが行われています。";
constexpr const char* kChangeFailed = "AsyncChangeScene() ロードに失敗しました。";

/// The scenes Hall, Attic and Cellar are bundled; Porch and Yard are built in, and Ruin is missing.
class Flows : public test::SmallContentTest {
protected:
    Flows() {
        RegisterTypes<TestFlow>();
        Pack({{"Texts/motto.txt", "onward"},
              {"Scenes/Hall.engine.yaml", kScene},
              {"Scenes/Attic.engine.yaml", kScene},
              {"Scenes/Cellar.engine.yaml", kScene}});
        // SceneShutdown is added here but not to the flow tables, since only ChangeShutdown() and
        // the engine core lead to it.
        for (const char* file : {"Porch.engine", "Yard.engine", "SceneShutdown.engine"}) {
            AddDocument(file, "[{name: Flow, TestFlow: {}}]");
        }
    }

    void SetUp() override {
        Boot();
        FillTables();
    }

    // Replaces the rows that the boot left in both tables. Ruin gets a row although no such scene
    // exists, so it passes the check of the list and fails only when it is loaded.
    void FillTables() {
        Controller().FlowInfo().List.clear();
        Controller().AdditiveFlowInfo().List.clear();
        for (const char* name : {"Hall", "Attic", "Cellar", "Porch", "Yard", "Ruin"}) {
            const ASSET_PATH key = Key(name);
            Controller().FlowInfo().List.push_back({key, name, !key.UseResources()});
            Controller().AdditiveFlowInfo().List.push_back({key, name, !key.UseResources()});
        }
    }

    // A bundled scene keeps its address as the key, so the text for Hall is "Scenes/Hall.engine".
    // A scene for which the address has a resource path gets a key of its bare name, so the text
    // for Porch is "Porch".
    static ASSET_PATH Key(const std::string& name) {
        const ASSET_PATH bundled = Address("Scenes/" + name + ".engine");
        return bundled.ResourcePath.empty() ? bundled : ASSET_PATH(name, true);
    }
    static FlowController& Controller() { return *FlowController::I(); }
    static std::string Active() { return SceneManager::Get().ActiveScene()->Name(); }
    static std::string Loaded() {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : SceneManager::Get().Scenes()) names.push_back(scene->Name());
        return testing::PrintToString(names);
    }
    /// Whether the canvases On and Off of that scene take touches.
    static std::vector<bool> Touchable(const char* scene) {
        std::vector<bool> states;
        for (const auto& raycaster :
             SceneManager::Get().FindScene(scene)->FindComponents<GraphicRaycaster>()) {
            states.push_back(raycaster->Enabled());
        }
        return states;
    }
    void FinishChange() {
        ASSERT_TRUE(StepUntil([] { return Controller().IsLoadEndScene(); }));
    }
    // Must be called straight after the unload request: it first expects the unload to be still
    // running, which would fail once the engine has stepped far enough.
    void FinishUnload() {
        EXPECT_FALSE(Controller().IsAdditiveSceneUnloadEnd());
        ASSERT_TRUE(StepUntil([] { return Controller().IsAdditiveSceneUnloadEnd(); }));
    }
};

// Leaves out the boot of the base fixture, because the test starts the program itself and watches
// the frames in between.
class FirstFlow : public Flows {
    void SetUp() override {}
};

// During the boot only the flow, the event system and a dummy camera stay active, and the other
// component on the flow's node is disabled. Afterwards the scene gets back its own state: Hidden
// stays inactive and the camera is gone.
TEST_F(FirstFlow, SleepsThroughTheBootAndThenRestoresItsScene) {
    AddDocument("Gate.engine", R"(
- {name: Before}
- {name: Flow, TestFlow: {}, QelBaseAgent: {}}
- {name: After, ObjectBinder: {}}
- {name: Hidden, active: false}
- {name: Events, EventSystem: {}}
)");
    const auto activeRoots = [] {
        std::vector<std::string> names;
        for (const Ref<SceneNode>& root : SceneManager::Get().ActiveScene()->Roots()) {
            if (root->ActiveSelf()) names.push_back(root->Name());
        }
        return names;
    };
    ASSERT_TRUE(Start("Gate"));
    const Ref<TestFlow> flow = Controller().GetSceneFlow<TestFlow>();
    const Ref<Component> neighbour = flow->Node()->ComponentAt(1);
    EXPECT_EQ(Controller().NowFlow().Text(), "Gate");
    EXPECT_FALSE(Log::IsEnabled());
    Step();
    EXPECT_THAT(activeRoots(), ElementsAre("Flow", "Events", "DummyCamera"));
    EXPECT_FALSE(neighbour->Enabled());

    ASSERT_TRUE(StepUntil([&] { return neighbour->Enabled(); }));
    EXPECT_THAT(activeRoots(), ElementsAre("Before", "Flow", "After", "Events"));
    // The scene is restored one step before the flow awakes, so a flow can rely on its neighbours
    // being enabled.
    EXPECT_EQ(flow->trace, "");
    Step();
    EXPECT_EQ(flow->trace, "awake start OPW.");
}

// With steps of 0.25 the Wait job runs at timer values 0, 0.25, 0.5, 0.75 and 1, and the fifth
// call switches to Done within the same frame. The timer begins again at zero for Done and
// advances after the job has run, hence 0.25 at the end.
TEST_F(Flows, JobsChainWithinAFrameAndTheTimerStartsAtZero) {
    FrameClock::SetStep(0.25f);
    const Ref<TestFlow> flow = Spawn("{name: Flow, TestFlow: {}}")->GetComponent<TestFlow>();
    EXPECT_EQ(flow->trace, "awake ");
    Step(5);
    EXPECT_EQ(flow->trace, "awake start OPW.W.W.W.WD.");
    EXPECT_EQ(flow->JobTimer(), 0.25f);
}

TEST_F(Flows, ABundledSceneKeepsItsBundlesUntilTheNextSceneIsReady) {
    std::vector<std::string> events;
    // The returned callback holds its own copy of what, as the parameter is gone by the time it is
    // called. Active() is read at the moment of the call, which shows on which side of the switch
    // it happens.
    const auto note = [&](std::string what) {
        return [&events, what](const ASSET_PATH& flow) {
            events.push_back(what + flow.Text() + " in " + Active());
        };
    };
    ChangeFlow(Key("Hall"));
    EXPECT_EQ(Controller().GetSceneFlow<TestFlow>()->motto->text, "onward");
    EXPECT_EQ(Loaders().AssetBundleLoaders().size(), 2u);

    // The same scene again, asked for in the frame in which the last change ended.
    const Ref<TestFlow> first = Controller().GetSceneFlow<TestFlow>();
    ChangeFlow(Key("Hall"));
    // Changing to the scene already shown still replaces it, so the old flow component is gone.
    EXPECT_FALSE(first);

    Controller().SetLoadSceneStartAction(note("start "));
    Controller().SetLoadSceneEndAction(note("end "));
    Controller().OnJustLoadEndEvent.Add([&] { events.push_back("ready in " + Active()); });
    ChangeFlow(Key("Porch"));
    // The first two callbacks still see the old scene as active; only the end action sees the new
    // one. Porch is built in, so once Hall has gone no bundle may be held any more.
    EXPECT_THAT(events, ElementsAre("start Porch in Hall", "ready in Hall", "end Porch in Porch"));
    EXPECT_EQ(Loaded(), R"({ "Porch" })");
    EXPECT_TRUE(IsEverythingReleased());
}

// From Cellar the way back leads to Attic. Requesting it moves the previous flow on to Hall at
// once, before the load is done, and when Attic is shown the scene just left, Cellar, becomes the
// previous one.
TEST_F(Flows, TheHistoryHoldsThreeScenes) {
    for (const char* name : {"Porch", "Yard", "Hall", "Attic", "Cellar"}) ChangeFlow(Key(name));
    EXPECT_EQ(Controller().GetPrevFlowName().Text(), "Scenes/Attic.engine");
    Controller().ChangePrevFlow();
    EXPECT_EQ(Controller().GetPrevFlowName().Text(), "Scenes/Hall.engine");
    FinishChange();
    EXPECT_EQ(Active(), "Attic");
    EXPECT_EQ(Controller().GetPrevFlowName().Text(), "Scenes/Cellar.engine");
}

TEST_F(Flows, UnknownKeysAndSecondRequestsAreRefused) {
    for (const ASSET_PATH& key : {FLOW::NONE, ASSET_PATH()}) Controller().ChangeFlow(key);
    EXPECT_EQ(m_Log.Take("ChangeFlow() Flowリストに存在していません。："), 2);

    // While the first change still waits for another load to end.
    const auto text = QelPackageLoader::I()->LoadTextAssetAsync(Address("Texts/motto.txt"));
    Controller().ChangeFlow(Key("Porch"));
    EXPECT_TRUE(Controller().IsCheneSceneEnd());
    Controller().ChangeFlow(Key("Yard"));
    Controller().PreLoadFlow(Key("Yard"));
    EXPECT_EQ(m_Log.Take("Flow() 既にロードが行われています。：リクエスト = Yard, ロード中 = Porch"), 2);
    FinishChange();
    EXPECT_EQ(Active(), "Porch");
    // The text handle belongs to the caller and is released by hand.
    text->Dispose();
}

// Runs once with a bundled scene and once with a built-in one. The scene is not ready while the
// readiness callback answers false, and even when it is ready the old scene stays active until a
// change is requested.
TEST_F(Flows, APreLoadedSceneWaitsForAnyChangeRequest) {
    for (const char* name : {"Hall", "Porch"}) {
        const std::string before = Active();
        bool mayLoad = false;
        std::string calls;
        Controller().PreLoadFlow(
            Key(name), [&] { calls += "begin"; }, [&] { return mayLoad; }, [&] { calls += " destroy"; });
        Step(20);
        EXPECT_FALSE(Controller().IsPreLoadReady());
        mayLoad = true;
        Step(20);
        EXPECT_TRUE(Controller().IsPreLoadReady());
        EXPECT_EQ(Active(), before);

        // Yard is requested, but the preloaded scene is the one that gets shown; the mismatch is
        // only logged. The destroy callback follows one step after the change.
        ChangeFlow(Key("Yard"));
        EXPECT_EQ(m_Log.Take("PreLoadされたシーンと違うシーンを要求しています。"), 1);
        EXPECT_EQ(Active(), name);
        EXPECT_EQ(calls, "begin");
        Step();
        EXPECT_EQ(calls, "begin destroy");
    }
}

// Hall fails because its bundle file is missing, Ruin because there is no such scene. In both
// cases the old scene stays, nothing remains loaded and IsLoadEndScene() stays false, so a failure
// does not count as an end.
TEST_F(Flows, AFailedChangeLeavesTheSceneAndTheControllerUsable) {
    fs::remove(BundleFileOf("Scenes/Hall.engine"));
    for (const auto& [name, cause] :
         {std::pair("Hall", "ファイルロードに失敗しました"), {"Ruin", "There is no scene"}}) {
        const std::string before = Active();
        int destroyed = 0;
        Controller().PreLoadFlow(Key(name), {}, {}, [&] { ++destroyed; });
        Step(20);
        EXPECT_EQ(m_Log.Take(cause), 1);
        EXPECT_EQ(m_Log.Take(kChangeFailed), 1);
        EXPECT_EQ(Active(), before);
        EXPECT_FALSE(Controller().IsLoadEndScene());
        EXPECT_TRUE(IsEverythingReleased());

        // The controller must accept a new change after the failure. The destroy callback of the
        // failed preload has run exactly once by then.
        ChangeFlow(Key("Yard"));
        Step(2);
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(Flows, AFailingReadinessCallbackEndsOnlyItsChange) {
    // Answers false until the call with the given number, which throws. The counter lives in the
    // closure, so each use starts from its own zero.
    const auto failOnCall = [](int failing) {
        return [failing, calls = 0]() mutable -> bool {
            if (++calls == failing) throw std::runtime_error("no answer");
            return false;
        };
    };
    const std::string before = Active();
    int destroyed = 0;
    // No step lies between this call and the checks, so the callback is asked, fails and is
    // cleaned up within PreLoadFlow() itself.
    Controller().PreLoadFlow(Key("Hall"), {}, failOnCall(1), [&] { ++destroyed; });
    EXPECT_EQ(m_Log.Take("no answer"), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Active(), before);
    EXPECT_FALSE(Controller().IsLoadEndScene());
    ChangeFlow(Key("Yard"));
    EXPECT_EQ(Active(), "Yard");

    // A shutdown asked for while it waits is carried out when it fails.
    Controller().PreLoadFlow(Key("Porch"), {}, failOnCall(3), {});
    // The preload is still waiting, since its callback has answered only false so far. The
    // shutdown is kept until the third answer throws and is then carried out.
    Controller().ChangeShutdown();
    Step(5);
    EXPECT_EQ(m_Log.Take("no answer"), 1);
    EXPECT_EQ(Active(), "SceneShutdown");
}

// The running change to Hall is finished first, and after that the shutdown wins over the later
// request for Yard. The first exit code is kept, so the result is 3 and not 4, and it appears only
// in the step after the unlock.
TEST_F(Flows, AShutdownWaitsForTheChangeAndOnlyItsEndAllowsQuitting) {
    QelEngineCore& core = *QelEngineCore::I();
    core.UnlockShutdown();
    Controller().ChangeFlow(Key("Hall"));
    core.Shutdown(3);
    core.Shutdown(4);
    FinishChange();
    EXPECT_EQ(Active(), "Hall");
    Controller().ChangeFlow(Key("Yard"));
    Step(20);
    EXPECT_EQ(Active(), "SceneShutdown");

    Engine::Get().Quit();
    core.UnlockShutdown();
    core.UnlockShutdown();
    EXPECT_EQ(Engine::Get().ExitCode(), std::nullopt);
    Step();
    EXPECT_EQ(Engine::Get().ExitCode(), 3);
}

// Each added scene becomes the active one and takes the touches from those below. Removing Porch
// from the middle changes neither. When Attic goes too, Hall gets back its own state, in which the
// second canvas was off from the start.
TEST_F(Flows, OnlyTheTopSubSceneTakesTouches) {
    ChangeFlow(Key("Yard"));
    std::vector<std::string> ended;
    Controller().SetLoadAdditiveSceneEndAction([&](const ASSET_PATH&) { ended.push_back(Active()); });
    for (const char* name : {"Hall", "Porch", "Attic"}) AddAdditiveFlow(Key(name));
    EXPECT_THAT(ended, ElementsAre("Hall", "Porch", "Attic"));
    // Unlike the main scene, sub scenes keep no bundle loaded once they are open, although Hall
    // and Attic come from bundles.
    EXPECT_TRUE(IsEverythingReleased());
    EXPECT_THAT(Touchable("Hall"), ElementsAre(false, false));
    EXPECT_EQ(Controller().GetTopAdditiveFlowName(), "Scenes/Attic.engine");

    Controller().UnloadAdditiveFlow(Key("Porch"));
    FinishUnload();
    EXPECT_EQ(Active(), "Attic");
    EXPECT_THAT(Touchable("Hall"), ElementsAre(false, false));

    Controller().UnloadTopAdditiveFlow();
    FinishUnload();
    EXPECT_EQ(Loaded(), R"({ "Yard", "Hall" })");
    EXPECT_EQ(Active(), "Hall");
    EXPECT_THAT(Touchable("Hall"), ElementsAre(true, false));
}

TEST_F(Flows, ImpossibleSubSceneRequestsAreRefusedAndNeverMakeACallerWait) {
    Controller().UnloadTopAdditiveFlow();
    Controller().AddAdditiveFlow(ADDITIVE_FLOW::NONE);
    // A refused request counts as ended, so code that waits for this answer after asking for an
    // impossible scene goes on. The same holds for Attic below, which was refused while Hall was
    // loading.
    EXPECT_TRUE(Controller().IsLoadEndAdditiveFlow(ADDITIVE_FLOW::NONE));
    EXPECT_EQ(m_Log.Take("AdditiveFlowリストに存在していません。： None"), 2);

    Controller().AddAdditiveFlow(Key("Hall"));
    Controller().AddAdditiveFlow(Key("Attic"));
    EXPECT_EQ(m_Log.Take(kAlreadyLoading), 1);
    EXPECT_TRUE(Controller().IsLoadEndAdditiveFlow(Key("Attic")));
    EXPECT_EQ(m_Log.Take("指定シーンはロードされていません。"), 1);
    ASSERT_TRUE(StepUntil([] { return Controller().IsLoadEndAdditiveFlow(); }));
    Controller().AddAdditiveFlow(Key("Hall"));
    EXPECT_EQ(m_Log.Take("既に追加されているシーンです。"), 1);
    Controller().UnloadAdditiveFlow(Key("Attic"));
    EXPECT_EQ(m_Log.Take("開放できるシーンがない"), 2);

    fs::remove(BundleFileOf("Scenes/Cellar.engine"));
    Controller().AddAdditiveFlow(Key("Cellar"));
    Step(20);
    EXPECT_EQ(m_Log.Take("ファイルロードに失敗しました") + m_Log.Take(kChangeFailed), 2);
    // A failed addition leaves the stack as it was, and Hall, which was on top before, takes
    // touches again.
    EXPECT_EQ(Controller().GetTopAdditiveFlowName(), "Scenes/Hall.engine");
    EXPECT_THAT(Touchable("Hall"), ElementsAre(true, false));
    EXPECT_TRUE(IsEverythingReleased());
}

// Tries every moment for the unload: after 0 frames, after 1 and so on, until a round in which the
// scene had finished loading first. Whatever the moment, Hall must be on top again and nothing may
// stay loaded.
TEST_F(Flows, ASubSceneUnloadedInAnyFrameOfItsLoadLeavesNothingBehind) {
    ChangeFlow(Key("Yard"));
    AddAdditiveFlow(Key("Hall"));
    int endActions = 0;
    Controller().SetLoadAdditiveSceneEndAction([&](const ASSET_PATH&) { ++endActions; });
    for (const char* name : {"Attic", "Porch"}) {
        bool hadLoaded = false;
        for (int frames = 0; !hadLoaded; ++frames) {
            SCOPED_TRACE(fmt::format("{} after {} frames", name, frames));
            // Ends the loop if the scene never finishes loading.
            ASSERT_LT(frames, 30);
            Controller().AddAdditiveFlow(Key(name));
            Step(frames);
            hadLoaded = Controller().IsLoadEndAdditiveFlow();
            Controller().UnloadTopAdditiveFlow();
            Step(20);
            // The end action must have run once if the load was complete and not at all if it was
            // cut short. Resetting the counter keeps the rounds apart.
            EXPECT_EQ(std::exchange(endActions, 0), hadLoaded);
            EXPECT_EQ(Loaded(), R"({ "Yard", "Hall" })");
            EXPECT_EQ(Active(), "Hall");
            EXPECT_THAT(Touchable("Hall"), ElementsAre(true, false));
            EXPECT_TRUE(IsEverythingReleased());
        }
    }
}

using Core = test::FrameworkTest;

TEST_F(Core, EveryBundledFlowIsInTheShippedContent) {
    const auto check = [](const auto& table) {
        for (const auto& row : table.List) {
            // Checks both directions: a row marked as bundled must be found in the bundles, and
            // one that is not marked must be absent from them.
            EXPECT_EQ(QelPackageLoader::I()->IsExists(row.SceneFile), row.FromAssetBundle) << row.SceneName;
        }
    };
    check(FLOW());
    check(ADDITIVE_FLOW());
}

TEST_F(Core, ScreenshotsOfOneRunShareAFolder) {
    Folders::Current().application = m_DataFolder / "application";
    fs::create_directory(Folders::Current().application);
    for (const int second : {5, 6}) {
        // Years count from 1900 and months from zero, so 131 with the month left out means January
        // 2031. The first shot at 13:04:05 thus names the folder 20310102_130405, and the second,
        // one second later, goes into the same folder with the next number.
        const auto time = WallClock::FromLocal(
            {.tm_sec = second, .tm_min = 4, .tm_hour = 13, .tm_mday = 2, .tm_year = 131});
        WallClock::Replace([time] { return time; });
        InputFeed::PressKey(Key::F12);
        Step(2);
    }
    for (const char* file : {"ScreenShot_000000.png", "ScreenShot_000001.png"}) {
        EXPECT_TRUE(fs::exists(m_DataFolder / "ScreenShot_20310102_130405" / file)) << file;
    }
}

}  // namespace
