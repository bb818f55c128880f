/*
 * Exercises proxies, destroy handlers, object binders, the kinds of singleton and the worker
 * thread by letting small local types record what happens to them. Proxies append their names to
 * one shared string, so its text shows both who ran and in which order. The other tests start from
 * inline documents, nodes or plain objects, and compare the state they reach with the number of
 * messages logged on the way.
 */
#include <latch>

#include "core/agent/QelDestroyHandler.h"
#include "core/agent/QelProxyAgent.h"
#include "core/agent/QelSingleton.h"
#include "core/agent/QelSingletonAgent.h"
#include "core/agent/SingletonKeeper.h"
#include "core/flow/ObjectBinder.h"
#include "core/system/QelThreadBase.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace QelEngineBase;
using GROUP = QelProxyAgent::GROUP;

struct Probe : QelProxyAgent {
    GROUP GetProxyGroup() const override { return group; }
    void ProxyUpdate() override {
        *trace += Name();
        // The callback is moved out of once before it is called, so it runs a single time even if
        // it throws.
        if (once) std::exchange(once, nullptr)();
    }

    GROUP group = GROUP::DEFAULT;
    std::string* trace = nullptr;
    std::function<void()> once;
};

class Proxies : public test::EngineTest {
protected:
    // The node stays inactive until group, trace and the enabled flag are set. Activating it
    // earlier could let the probe join a pass with the default group or a null trace.
    Ref<Probe> Add(const char* name, GROUP group = GROUP::BASE_2D, bool enabled = true) {
        const Ref<SceneNode> node = SceneNode::Create(name);
        node->SetActive(false);
        const Ref<Probe> probe = node->AddComponent<Probe>();
        probe->group = group;
        probe->trace = &m_Trace;
        probe->SetEnabled(enabled);
        node->SetActive(true);
        return probe;
    }
    // Steps the engine and empties the trace, so each result holds the names of one frame only.
    std::string Frame() {
        Step();
        return std::exchange(m_Trace, "");
    }

    std::string m_Trace;
};

// The groups UISET and UISET_CAMERA come before BASE_2D, hence "cd" in front. The trace includes b
// although it was disabled before its node became active. Switching a off and on registers it
// anew, which puts it behind b.
TEST_F(Proxies, RunByGroupThenInTheOrderOfRegistration) {
    const Ref<Probe> a = Add("a");
    Add("b", GROUP::BASE_2D, false);
    Add("c", GROUP::UISET);
    Add("d", GROUP::UISET_CAMERA);
    EXPECT_EQ(Frame(), "cdab");
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(Frame(), "cdba");
}

// The list changes while it is being walked: a leaves, b destroys c before its turn, and d throws
// after writing its name. The pass must still reach e.
TEST_F(Proxies, ThePassSurvivesWhatProxiesDoDuringIt) {
    const Ref<Probe> a = Add("a"), b = Add("b"), c = Add("c"), d = Add("d"), e = Add("e");
    a->once = [&] { a->SetEnabled(false); };
    b->once = [&] { c->Node()->DestroyNow(); };
    d->once = [] { throw std::runtime_error("broken proxy"); };
    // Here f joins the group being run and still gets its turn in this frame. The group of g has
    // already passed, so g first appears in the next frame, at the front.
    e->once = [&] { Add("f"), Add("g", GROUP::UISET); };
    EXPECT_EQ(Frame(), "abdef");
    EXPECT_EQ(m_Log.Take("broken proxy"), 1);
    EXPECT_EQ(Frame(), "gbdef");
}

using Agents = test::EngineTest;

TEST_F(Agents, SafeDestroyWarnsEveryHandlerBelowFirst) {
    // Each receiver unregisters from inside the callback, so the handler has to cope with its list
    // shrinking while it notifies.
    struct Receiver : IQelDestroyHandle {
        void OnPreProcessDestroy(SceneNode* node) override {
            seen += node->Name();
            handler->Unregister(this);
        }
        Ref<QelDestroyHandler> handler;
        std::string seen;
    } receivers[3];

    RegisterTypes<QelDestroyHandler>();
    const Ref<SceneNode> root = Spawn(
        "{name: Root, QelDestroyHandler: {}, children: [{name: Hidden, active: false, QelDestroyHandler: "
        "{}}]}");
    for (Receiver& receiver : receivers) {
        // Only the first receiver registers with the handler on the inactive child; the other two
        // share the one on the root. All three must be told the name of the node being destroyed,
        // which is Root and not Hidden.
        receiver.handler =
            root->Find(&receiver == receivers ? "Hidden" : ".")->GetComponent<QelDestroyHandler>();
        receiver.handler->Register(&receiver);
    }
    QelBaseAgent::SafeDestroy(nullptr);
    QelBaseAgent::SafeDestroy(root);
    for (const Receiver& receiver : receivers) EXPECT_EQ(receiver.seen, "Root");
    // The node outlives the call and goes in the next step, when the Ref turns false.
    EXPECT_TRUE(root);
    Step();
    EXPECT_FALSE(root);
}

struct HallBinder : ObjectBinder {
    enum OBJECT_BINDER { AGENT, EMPTY, NUM };
    // NUM follows the last slot, so it is the expected number of objects, here 2. New slots must
    // be added before it.
    HallBinder() : ObjectBinder(NUM) {}
};

// Host finds the binder of its own scene, while Guest, whose scene has none, gets the one in Main.
// Asking for a HallBinder then gives Guest nothing, because the binder in Main is a plain one and
// the one in Hall is not considered.
TEST_F(Agents, TheBinderOfTheOwnSceneComesFirst) {
    RegisterTypes<QelBaseAgent, ObjectBinder, HallBinder>();
    AddDocument("Main.engine", "[{name: ObjectBinder, ObjectBinder: {}}]");
    AddDocument("Bare.engine", "[{name: Guest, QelBaseAgent: {}}]");
    AddDocument("Hall.engine",
                "[{name: Host, QelBaseAgent: {}}, {name: ObjectBinder, HallBinder: {m_Binder: [$Host, ~]}}]");
    SceneManager& scenes = SceneManager::Get();
    for (const char* name : {"Main", "Bare", "Hall"}) scenes.Load(name, SceneMode::Additive);
    Step();

    const Ref<QelBaseAgent> host = scenes.FindNode("Host")->GetComponent<QelBaseAgent>();
    EXPECT_EQ(host->SceneObjectBinder<HallBinder>()->Get<QelBaseAgent>(HallBinder::AGENT), host);
    const Ref<QelBaseAgent> guest = scenes.FindNode("Guest")->GetComponent<QelBaseAgent>();
    EXPECT_EQ(guest->SceneObjectBinder()->Node()->GetScene()->Name(), "Main");
    EXPECT_FALSE(guest->SceneObjectBinder<HallBinder>());
}

// Three objects are bound where NUM is 2, which is logged once. The number of slots, not of
// objects, sets the range: index 2 is refused although a third object was given. The typed Get(2)
// also reports a null object, as "2/2", and the empty slot 1 gives "1/2".
TEST_F(Agents, ABinderReportsWrongCountsAndSlots) {
    RegisterTypes<HallBinder>();
    const Ref<HallBinder> binder =
        Spawn("{name: B, HallBinder: {m_Binder: [., ~, .]}}")->GetComponent<HallBinder>();
    EXPECT_EQ(m_Log.Take("HallBinder オブジェクトの数とENUMの数が一致しません"), 1);
    EXPECT_FALSE(binder->Get<Probe>(HallBinder::AGENT));
    EXPECT_FALSE(binder->Get<Probe>(HallBinder::EMPTY));
    EXPECT_FALSE(binder->Get(-1));
    EXPECT_FALSE(binder->Get<Probe>(2));
    EXPECT_EQ(m_Log.Take("HallBinder 範囲外のオブジェクトが指定されました"), 2);
    EXPECT_EQ(m_Log.Take("HallBinder オブジェクトがNullです1/2"), 1);
    EXPECT_EQ(m_Log.Take("HallBinder オブジェクトがNullです2/2"), 1);
}

struct Mayor : QelSingletonAgent<Mayor> {
    static void Create() { InitializeOnBeforeSceneLoad("Town/TownHall"); }
    void OnWake() override {
        InitializeOnAwake();
        wasReachableWhileWaking = I();
    }
    // Starts as true so that the false expected later proves that OnWake ran and found I() still
    // empty.
    bool wasReachableWhileWaking = true;
};

// Without a template the creation is logged and I() throws. Once the template is there, two calls
// to Create() still leave one Mayor, named after the last part of the path and not "Other".
TEST_F(Agents, APersistentSingletonComesFromItsTemplateOnce) {
    RegisterTypes<Mayor>();
    Mayor::Create();
    EXPECT_EQ(m_Log.Take("Templateが見つからないのでインスタンスが生成出来ません Town/TownHall"), 1);
    EXPECT_THROW(Mayor::I(), std::logic_error);

    AddDocument("Town/TownHall.template", "{name: Other, Mayor: {}}");
    Mayor::Create();
    Mayor::Create();
    EXPECT_EQ(SceneManager::Get().PersistentScene()->FindComponents<Mayor>().size(), 1u);
    EXPECT_EQ(SceneManager::Get().FindComponents<Mayor>().size(), 1u);
    EXPECT_EQ(Mayor::I()->Name(), "TownHall");
    EXPECT_FALSE(Mayor::I()->wasReachableWhileWaking);
    Restart();
    EXPECT_FALSE(Mayor::IsExists());
}

TEST_F(Agents, APlainSingletonIsDisposedAndReportsUseAfterACheckedRelease) {
    struct Ledger : QelSingletonDispose<Ledger> {
        void Dispose() { Log::Info("disposed"); }
        int entries = 0;
    };
    Ledger::I()->entries = 3;
    Ledger::ReleaseInstance(false);
    EXPECT_FALSE(Ledger::HasInstance());
    // After an unchecked release, I() makes a fresh object, so entries is 0 again and not 3.
    EXPECT_EQ(Ledger::I()->entries, 0);
    Ledger::ReleaseInstance(true);
    EXPECT_EQ(m_Log.Take("disposed"), 2);
    // Both calls to I() come after the checked release, and each one logs, which gives the count
    // of 2 below.
    EXPECT_EQ(Ledger::I(), Ledger::I());
    EXPECT_EQ(m_Log.Take("インスタンス解放後に再取得されました"), 2);
}

struct Warden : SingletonKeeper<Warden> {};

TEST_F(Agents, AKeeperIsFoundOrMadeAndThenPersistent) {
    EXPECT_FALSE(Warden::I());
    EXPECT_EQ(m_Log.Take("Warden is nothing"), 1);
    const Ref<Warden> placed = SceneNode::Create("Placed")->AddComponent<Warden>();
    // I() adopts the keeper that was placed by hand, and the next line expects its node in the
    // persistent scene.
    EXPECT_EQ(Warden::I(), placed);
    EXPECT_EQ(placed->Node()->GetScene(), SceneManager::Get().PersistentScene());

    const Ref<SceneNode> parent = SceneNode::Create("Parent");
    EXPECT_FALSE(Warden::CreateSceneNode(parent));
    // CreateSceneNode() refuses while a keeper exists, so the old one has to be gone at once and
    // not at the end of the frame.
    placed->Node()->DestroyNow();
    EXPECT_TRUE(Warden::CreateSceneNode(parent));
    EXPECT_EQ(Warden::I()->Node()->Path(), "Parent/Warden");
}

TEST_F(Agents, AWorkerRunsOnceAtATimeAndItsFailureIsLogged) {
    struct Miner : QelThreadBase {
        Miner() : QelThreadBase("Miner") {}
        // The thread uses gate and ore, which are destroyed before the base class is, so it must
        // be joined here.
        ~Miner() override { Join(); }
        void ThreadMain() override {
            gate.wait();
            if (IsCancelRequested()) throw std::runtime_error("cave-in");
            ++ore;
        }
        // Holds the worker until the test has seen the second Begin() refused and has set the
        // cancel request, so no result depends on timing.
        std::latch gate{1};
        int ore = 0;
    } miner;

    miner.Begin();
    EXPECT_THROW(miner.Begin(), std::logic_error);
    EXPECT_FALSE(miner.IsEnd());
    miner.Cancel();
    miner.gate.count_down();
    while (!miner.IsEnd()) std::this_thread::yield();
    EXPECT_EQ(m_Log.Take("[Miner] スレッド実行中にエラーが発生しました : cave-in"), 1);
    EXPECT_EQ(m_Log.Take("[Miner] : "), 2);

    // The latch stays open once it has reached zero, so this run does not wait. That ore becomes 1
    // shows that the earlier cancel request no longer holds.
    miner.Begin();
    miner.Join();
    EXPECT_EQ(miner.ore, 1);
}

}  // namespace
