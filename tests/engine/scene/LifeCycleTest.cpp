/*
 * Checks when component hooks, scene changes and routines take effect within a frame. Nodes are
 * spawned with Probe components, which write their hooks to a shared journal; Step runs frames,
 * and Journal hands over the entries and empties it, so an expected text covers what came since
 * the last call. Functions in Probe::actions destroy, move or deactivate nodes in the middle of a
 * pass. The routine tests collect marks in m_Marks instead, with the frame number behind each.
 */
#include "engine/base/Clocks.h"
#include "engine/scene/Probe.h"

namespace engine {
namespace {

using LifeCycle = SceneTest;

TEST_F(LifeCycle, HooksRunInOrderAndWaitForActivationAndEnabling) {
    const auto root = Spawn(R"(
        name: A
        Probe:
        children: [{name: B, Probe: {enabled: false}}, {name: C, active: false, Probe: }])");
    // B wakes although its component is disabled, since its node is active. C's node is not, so
    // even its wake waits. Start comes with the next Step.
    EXPECT_EQ(Journal(), "A.wake A.enable B.wake");
    Step();
    EXPECT_EQ(Journal(), "A.start A.update A.late");

    root->Find("C")->SetActive(true);
    root->Find("B")->GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(Journal(), "C.wake C.enable B.enable");
    Step();
    EXPECT_EQ(Journal(), "B.start C.start A.update B.update C.update A.late B.late C.late");

    root->SetActive(false);
    Step();
    EXPECT_EQ(Journal(), "A.disable B.disable C.disable");
    Restart();
    EXPECT_EQ(Journal(), "A.destroy B.destroy C.destroy");
}

TEST_F(LifeCycle, ARootPutToSleepByAnEarlierWakeWaitsForReactivation) {
    AddDocument("S.engine", "[{name: A, Probe: }, {name: B, Probe: {peer: $A}}]");
    Ref<SceneNode> b;
    // B already exists when A wakes, though none of its hooks has run. Put to sleep here, it gets
    // neither wake nor disable until it is activated again.
    Probe::actions["A.wake"] = [&](Probe&) { (b = Node("B"))->SetActive(false); };
    ASSERT_TRUE(SceneManager::Get().LoadFirst(
        "S", [] { EXPECT_EQ(SceneManager::Get().ActiveScene()->Name(), "S"); }));
    EXPECT_EQ(Journal(), "A.wake A.enable");
    b->SetActive(true);
    EXPECT_EQ(Journal(), "B.wake B.enable");
    EXPECT_EQ(b->GetComponent<Probe>()->peer->Node(), Node("A"));
}

TEST_F(LifeCycle, TheLoopSurvivesDestructionAndExceptionsInAnUpdate) {
    Spawn("{children: [{name: A, Probe: }, {name: B, Probe: }, {name: C, Probe: }, {name: D, Probe: }]}");
    Step();
    const Ref<SceneNode> b = Node("B");
    // Removes B before its turn and A during its own. The write to total needs the component to
    // stay in memory until its hook returns. D is marked twice but destroyed once, after its late
    // update.
    Probe::actions["A.update"] = [&](Probe& self) {
        b->DestroyNow();
        self.Node()->DestroyNow();
        Node("D")->Destroy();
        Node("D")->Destroy();
        self.total = 1;
    };
    // B is destroyed by now, so using the reference throws. C still gets its late update.
    Probe::actions["C.update"] = [&](Probe&) { b->SetActive(true); };
    Journal();
    Step();
    EXPECT_EQ(Journal(),
              "A.update B.disable B.destroy A.disable A.destroy C.update D.update C.late D.late D.disable "
              "D.destroy");
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(m_Log.Take("Exception in Probe on /C"), 1);
}

TEST_F(LifeCycle, AChildMovedAwayInTheDestroyHookSurvives) {
    const auto root = Spawn("{name: A, Probe: , children: [{name: B, Probe: }, {name: C, Probe: }]}");
    // A's own hook runs before its children are destroyed, so B can still leave.
    Probe::actions["A.destroy"] = [](Probe& self) { self.Node()->Find("B")->SetParent(nullptr); };
    Journal();
    root->DestroyNow();
    EXPECT_EQ(Journal(), "A.disable A.destroy C.disable C.destroy");
    EXPECT_TRUE(Node("B"));
}

using Scenes = SceneTest;

TEST_F(Scenes, AHeldSingleLoadReplacesAllButPersistentNodesOnceAllowed) {
    AddDocument("Flow/Next.engine", "[{name: New, Probe: }]");
    SceneManager& scenes = SceneManager::Get();
    Spawn("{name: Old, Probe: }");
    Spawn("{name: Kept, children: [{name: Inner}]}")->Find("Inner")->MakePersistent();
    EXPECT_EQ(scenes.Scenes().size(), 1u);

    const auto load = scenes.LoadAsync("Next");
    load->SetAllowActivation(false);
    Step(3);
    // A held load stops at 0.9: its scene can be found already, but is not loaded and cannot
    // become the active one.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(scenes.FindScene("Next")->IsLoaded());
    EXPECT_FALSE(scenes.SetActiveScene(load->GetScene()));

    Journal();
    load->SetAllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Journal(), "Old.disable Old.destroy New.wake New.enable New.start New.update New.late");
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Next");
    EXPECT_TRUE(Node("Inner"));
}

TEST_F(Scenes, DestructionComesBeforeAnUnloadAndTheActiveSceneMovesOn) {
    AddDocument("Stage.engine", "[{name: Prop, Probe: }]");
    SceneManager& scenes = SceneManager::Get();
    const Ref<Scene> first = scenes.ActiveScene();
    const auto borrower = Spawn("{name: Borrower, Probe: }");
    scenes.Load("Stage", SceneMode::Additive);
    Step();
    const Ref<Scene> stage = scenes.FindScene("Stage");
    ASSERT_TRUE(scenes.SetActiveScene(stage));

    const auto home = SceneNode::Create("Home");
    const auto prop = Node("Prop");
    prop->SetParent(borrower);
    EXPECT_EQ(prop->GetScene(), first);
    // Home was created while Stage was active and belongs to it, so this moves Prop back into
    // Stage. The destruction runs first although the unload was requested earlier; otherwise Home
    // would be gone by now.
    Probe::actions["Borrower.destroy"] = [&](Probe&) { prop->SetParent(home); };
    const auto unload = scenes.UnloadAsync(stage);
    borrower->Destroy();
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(prop || stage);
    EXPECT_EQ(scenes.ActiveScene(), first);
    EXPECT_FALSE(scenes.UnloadAsync(first));
}

TEST_F(Scenes, AMissingSceneGivesNoOperationAndABrokenOneFails) {
    EXPECT_FALSE(SceneManager::Get().LoadAsync("Nowhere"));
    AddDocument("Broken.engine", "- name: A\n  Nonsense: {}");
    const auto load = SceneManager::Get().LoadAsync("Broken");
    Step();
    EXPECT_TRUE(load->IsDone() && load->Failed());
    EXPECT_FALSE(SceneManager::Get().FindScene("Broken"));
    EXPECT_EQ(m_Log.Take("Nowhere") + m_Log.Take("Broken.engine:2: unknown component \"Nonsense\""), 2);
}

class Routines : public SceneTest {
protected:
    Routine Inner(float seconds) {
        Mark("inner");
        if (seconds > 0) co_yield WaitSeconds(seconds);
        if (m_Throw) throw std::runtime_error("inner failed");
    }
    Routine Outer() {
        // The deleter runs for a null pointer too, so "gone" is marked however the routine ends,
        // once its body has begun.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { Mark("gone"); });
        co_yield Inner(0);
        co_yield Inner(0.1f);
        Mark("back");
        co_yield NextFrame{};
        Mark("end");
    }
    void Mark(const char* what) { m_Marks += fmt::format("{}@{} ", what, FrameClock::FrameCount()); }

    std::string m_Marks;
    bool m_Throw = false;
    // The base constructor has registered Probe by the time this initializer spawns one.
    const Ref<Probe> m_Owner = Spawn("{name: A, Probe: }")->GetComponent<Probe>();
};

TEST_F(Routines, StartAtOnceNestAndNeverResumeInTheFrameOfTheirWait) {
    Probe::actions["A.start"] = [this](Probe& self) { self.StartRoutine(Outer()); };
    Step(8);
    // Inner(0) ends without waiting, so both inner marks fall into frame 1. The 0.1 seconds take
    // three frames here, and NextFrame one more.
    EXPECT_EQ(m_Marks, "inner@1 inner@1 back@4 end@5 gone@5 ");
}

TEST_F(Routines, APausedOneContinuesAndDeactivationCleansUp) {
    const Routine routine = m_Owner->StartRoutine(Outer());
    Step(3);
    routine.Pause();
    Step(5);
    // The wait for the next frame is long over, so the routine goes on at once, in frame 8.
    m_Owner->StartRoutine(routine);
    EXPECT_EQ(std::exchange(m_Marks, {}), "inner@0 inner@0 back@3 end@8 gone@8 ");

    const Routine cut = m_Owner->StartRoutine(Outer());
    m_Owner->Node()->SetActive(false);
    // While its owner is asleep, a routine does not start: the second Outer leaves no mark, not
    // even "gone".
    EXPECT_FALSE(cut.IsRunning() || m_Owner->StartRoutine(Outer()).IsRunning());
    EXPECT_EQ(m_Marks, "inner@8 inner@8 gone@8 ");
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndItsCallerOnly) {
    m_Owner->StartRoutine(Outer());
    // Set after the first Inner has passed, so the second one throws when its wait ends in frame
    // 3. Outer is unwound without reaching "back".
    m_Throw = true;
    Step(8);
    EXPECT_EQ(m_Marks, "inner@0 inner@0 gone@3 ");
    EXPECT_EQ(m_Log.Take("inner failed"), 1);
}

}  // namespace
}  // namespace engine
