/*
 * Checks how the sequencer plays chains of sequences and gives back what it borrows. A test makes
 * sequences known with Preload or SetLoadPlayData_File, queues them, starts the chain with Play
 * and steps frames of 1/30 second. While a clip borrows an actor, the actor hangs below the
 * sequencer in a holder node named for the group. However the chain ends, by itself, by force or
 * by destruction, the actor has to leave that holder before the holder goes, or it would be
 * destroyed with it. ExpectActorAtHome and ExpectChainEnded state what must hold afterwards.
 */
#include "engine/device/Input.h"
#include "staging/StagingTest.h"
#include "staging/sequencer/TimelinePlayable.h"

using namespace engine;
using test::IsAt;

namespace {

constexpr double kStep = 1.0 / 30;
// The clip has no start or end of its own and so covers the whole sequence. Its position is
// relative to Ensyutu_point if the scene has one.
constexpr const char* kBorrow = "Player01: {ObjectCreateActor: {m_Position: [0, 0, 5]}}";

class SequencerTest : public test::StagingTest {
protected:
    // Besides the parent, the local position and rotation must be restored, so a return that keeps
    // the world pose is not enough.
    void ExpectActorAtHome() {
        ASSERT_TRUE(m_Actor);
        EXPECT_EQ(m_Actor->Path(), "Home/Actor");
        EXPECT_THAT(m_Actor->LocalPosition(), IsAt(1, 2, 3));
        EXPECT_THAT(m_Actor->LocalEuler(), IsAt(0, 90, 0));
        EXPECT_TRUE(m_Actor->ActiveInHierarchy());
    }

    void ExpectChainEnded() {
        EXPECT_TRUE(m_Main->IsEnd());
        EXPECT_FALSE(m_Main->IsPlaying());
        // IsLastFrame also holds when nothing plays. To recognise a held last frame, ask IsPlaying
        // as well.
        EXPECT_TRUE(m_Main->IsLastFrame());
        EXPECT_EQ(m_Main->GetDuration(), 0.0);
        EXPECT_EQ(m_Main->GetPlayingTime(), -1.0f);
        for (const char* name : {"TimelineCamera_0", "TimelineCamera_1", "TimelineCanvas"}) {
            EXPECT_FALSE(SequencerNode(name)->ActiveSelf()) << name;
        }
        EXPECT_FALSE(SequencerNode("Player01"));
        ExpectActorAtHome();
    }

    // All names are queued before the single Play, so they form one chain. The flag applies to
    // each of them.
    void Queue(std::initializer_list<const char*> names, bool lastFrameStop) {
        for (const char* name : names) m_Main->SetPlayData_File(name, lastFrameStop);
        m_Main->Play();
    }
};

TEST_F(SequencerTest, ASequenceBorrowsItsActorAndHoldsItsLastFrameUntilItIsStopped) {
    Spawn("{name: Ensyutu_point, position: [10, 0, 0]}");
    Play(1, kBorrow);
    EXPECT_NEAR(m_Main->GetCurrentTime(), kStep, 1e-6);
    EXPECT_THAT(m_Actor->Position(), IsAt(10, 0, 5));
    EXPECT_TRUE(SequencerNode("TimelineCamera_0")->ActiveSelf());
    EXPECT_FALSE(SequencerNode("TimelineCamera_1")->ActiveSelf());

    // With the frame that Play has run this makes 29, or 0.967 of 1 second, just short of the end.
    Step(28);
    EXPECT_FALSE(m_Main->IsLastFrame());
    // Unloading the sequence that is playing must not disturb it.
    m_Main->Unload("Test");
    StepSeconds(2);
    EXPECT_TRUE(m_Main->IsLastFrame() && m_Main->IsPlaying() && m_Actor->ActiveInHierarchy());
    // The held time lies half a frame before the end, at 0.983, so that clips which reach to the
    // end are still active.
    EXPECT_NEAR(m_Main->GetCurrentTime(), 1 - 1.0 / 60, 1e-6);

    StopByForce();
    ExpectChainEnded();
}

TEST_F(SequencerTest, AChainPlaysItsSequencesInTurnAndEndsByItself) {
    Preload("First", 0.25, kBorrow);
    Preload("Second", 0.45, kBorrow);
    Queue({"First", "Second"}, false);
    // Seven frames are 0.233 seconds, still below 0.25. The eighth reaches 0.267 and starts the
    // second sequence in the same step.
    Step(7);
    EXPECT_EQ(m_Main->GetDuration(), 0.25);
    Step();
    EXPECT_EQ(m_Main->GetDuration(), 0.45);
    // The surplus of 0.017 seconds is not carried over; the second sequence starts at zero and
    // needs 14 frames to pass 0.45.
    EXPECT_EQ(m_Main->GetCurrentTime(), 0.0);
    EXPECT_TRUE(m_Actor->ActiveInHierarchy());
    Step(13);
    EXPECT_FALSE(m_Main->IsEnd());
    Step();
    ExpectChainEnded();
}

TEST_F(SequencerTest, AForcedStopHandsOverWithinOneUpdate) {
    // Borrows the stage and not the actor, so the actor can only be home if the first sequence was
    // fully cleared.
    Preload("Next", 2, "Enemy01: {ObjectCreateActor: {m_ActorType: Stage}}");
    Play(1, kBorrow);
    m_Main->ForcedStopPlayingProd();
    Queue({"Next"}, true);
    EXPECT_FALSE(m_Main->IsPlaying());
    Step();
    EXPECT_TRUE(m_Main->IsPlaying());
    EXPECT_EQ(m_Main->GetDuration(), 2.0);
    ExpectActorAtHome();
}

TEST_F(SequencerTest, AForcedStopBetweenChainsCutsTheNextFirstSequence) {
    // A stop request with nothing playing is not dropped. It waits and ends the first sequence of
    // the next chain.
    m_Main->ForcedStopPlayingProd();
    Play(1, kBorrow);
    ExpectChainEnded();
}

TEST_F(SequencerTest, TheDeveloperKeyAbandonsTheWholeChain) {
    Play(1, kBorrow);
    // A second entry that would hold its last frame. If the key ended only the current sequence,
    // this one would go on playing.
    Queue({"Test"}, true);
    InputFeed::PressKey(Key::Backslash);
    Step(2);
    ExpectChainEnded();
}

TEST_F(SequencerTest, TheTimeScaleSlowsAllChannelsButTheConnectChannel) {
    Preload("Slow", R"({
        m_ChannelAsset_Sound: {length: 0.11, tracks: {CameraSetting: {}}},
        m_ChannelAsset_Connect: {length: 0.32, tracks: {Player01: {ObjectCreateActor: {}}}}})");
    m_Main->SetTimeScale(0.5f);
    Queue({"Slow"}, false);
    // Six frames at half speed make 0.1 seconds, below the 0.11 of the sound channel. The connect
    // channel has not begun, so the actor is still at home.
    Step(6);
    EXPECT_NEAR(m_Main->GetPlayingTime(), 0.1, 1e-6);
    ExpectActorAtHome();
    Step(9);
    // While only the connect channel runs, the sequencer is neither playing nor at its end. At
    // full speed its 0.32 seconds are over with the next step; at half speed they would take about
    // 20 frames.
    EXPECT_TRUE(!m_Main->IsPlaying() && !m_Main->IsEnd() && SequencerNode("Player01"));
    Step();
    ExpectChainEnded();
}

TEST_F(SequencerTest, WhatCannotBeLoadedOrIsNoSequenceIsSkipped) {
    Preload("Good", 1, kBorrow);
    AddDocument("Plain.template", "name: Plain");
    // Lost is requested twice but reported only once as failed to load. Plain loads, but it is no
    // sequence.
    for (const char* name : {"Plain", "Lost", "Lost"}) m_Main->SetLoadPlayData_File(name, false);
    const char* const bundled = "3D/Character/S00/golem/pfb_cha_golem_000.template";
    Queue({"Lost", "Plain", bundled, "Good"}, true);

    ASSERT_TRUE(StepUntil([&] { return m_Main->IsPlaying(); }));
    EXPECT_EQ(m_Log.Take("Failed to load :Lost"), 1);
    for (const char* name : {"Lost", "Plain", bundled}) {
        EXPECT_EQ(m_Log.Take(fmt::format("再生しようとしたTimelineが存在しません！（{}）", name)), 1);
    }
    m_Main->Unload(bundled);

    m_Main->LoadPlayData();
    Step(2);
    // Good has just started at time zero, so two more steps give exactly two frames.
    EXPECT_NEAR(m_Main->GetCurrentTime(), 2 * kStep, 1e-6) << "an empty load list must not stall the chain";
}

TEST_F(SequencerTest, WrongRequestsAndMissingObjectsAreReportedAndTheSequencePlaysOn) {
    m_Main->Play();
    EXPECT_EQ(m_Log.Take("再生データがありません"), 1);
    EXPECT_TRUE(m_Main->IsEnd());
    // Num and -1 lie just outside the valid range on either side. Both are reported and neither is
    // used as an index.
    m_Main->SetActor(ActorType::Num, m_Actor);
    EXPECT_EQ(m_Log.Take("Invalid SetActorType:11"), 1);
    EXPECT_FALSE(m_Main->GetActor(static_cast<ActorType>(-1)));
    EXPECT_EQ(m_Log.Take("Invalid GetActorType:-1"), 1);

    Play(1, R"(Enemy01: {ObjectCreateActor: {m_ActorType: SpDef}}, Prop: {ObjectCreate: {}},
               Loaded: {ObjectLoad: {m_TemplatePath: a/b}}, Player01: {ObjectCreateActor: {}})");
    // The report names Enemy_1, although the clip itself says SpDef.
    EXPECT_EQ(m_Log.Take("Actorが設定されていません:Enemy_1(6) in Test"), 1);
    EXPECT_EQ(m_Log.Take("Objectが登録されていません:Group[Prop] in Test"), 1);
    EXPECT_EQ(m_Log.Take("Objectが登録されていません:Group[Loaded] in Test"), 1);
    EXPECT_TRUE(m_Main->IsPlaying() && m_Actor->IsWithin(m_Main->Node()));
}

// Each later name finds the actor in the holder of an earlier one, which goes when the sequence is cleared.
TEST_F(SequencerTest, AnActorThatSeveralNamesBorrowComesHome) {
    // ThreeInTurn lists its tracks in the reverse of their starting order: A starts at 0, B at 0.1
    // and C at 0.2. AndConnect passes the actor from one channel to the next.
    const struct {
        const char* name;
        const char* playable;
    } cases[] = {
        {"TwoGroups", R"({m_ChannelAsset_3D: {length: 0.2, tracks: {
            Player01: {ObjectCreateActor: {}}, Hero: {ObjectCreateActor: {}}}}})"},
        {"TopLevelAndGroup", R"({m_ChannelAsset_3D: {length: 0.2, tracks: {
            ObjectCreateActor: {}, Player01: {ObjectCreateActor: {}}}}})"},
        {"ThreeInTurn", R"({m_ChannelAsset_3D: {length: 0.3, tracks: {
            C: {ObjectCreateActor: {at: 0.2}}, B: {ObjectCreateActor: {at: 0.1}},
            A: {ObjectCreateActor: {to: 0.1}}}}})"},
        {"AndConnect", R"({
            m_ChannelAsset_3D: {length: 0.1, tracks: {Hero: {ObjectCreateActor: {}}}},
            m_ChannelAsset_Connect: {length: 0.1, tracks: {Player01: {ObjectCreateActor: {}}}}})"},
    };
    for (const auto& [name, playable] : cases) {
        SCOPED_TRACE(name);
        Preload(name, playable);
        Queue({name}, false);
        ASSERT_TRUE(StepUntil([&] { return m_Main->IsEnd(); }));
        ExpectChainEnded();
        // A failed ASSERT in the helper does not end this test, and the remaining cases cannot run
        // without the actor.
        if (!m_Actor) return;
    }
}

TEST_F(SequencerTest, ActorsOutliveTheSequencerEvenWithoutTheirParents) {
    AddDocument("Prop.template", "name: Prop");
    const Ref<SceneNode> doomed = Spawn("name: Doomed");
    m_Main->SetActor(ActorType::Enemy_1, doomed);
    Play(1, R"(Player01: {ObjectCreateActor: {}}, Stage: {ObjectCreateActor: {m_ActorType: Stage}},
               Enemy01: {ObjectCreateActor: {m_ActorType: Enemy_1}}, Prop: {ObjectCreate: {m_Object: Prop.template}})");
    // Home goes at once, while the actor hangs below the sequencer and so survives. It can no
    // longer return there and ends up as a root node at its old coordinates.
    SceneManager::Get().FindNode("Home")->DestroyNow();
    doomed->DestroyNow();
    // Destroy takes effect only with the next step, in contrast to DestroyNow above.
    m_Main->Node()->Destroy();
    Step();

    EXPECT_FALSE(TimelineMgr::FindTimelineMain());
    EXPECT_FALSE(SceneManager::Get().FindNode("Prop<Timeline>"));
    ASSERT_TRUE(m_Stage && m_Actor);
    EXPECT_EQ(m_Stage->Path(), "Stage/StageObject");
    EXPECT_EQ(m_Actor->Path(), "Actor");
    EXPECT_THAT(m_Actor->Position(), IsAt(1, 2, 3));
}

// Destroyed while a clip still hangs the actor on a prop, and so before that clip has ended.
TEST_F(SequencerTest, AnAttachedActorComesHomeWhenTheSequencerGoes) {
    AddDocument("Prop.template", "name: Prop");
    Spawn("name: TemporaryObjects");
    Play(1, R"(Prop: {ObjectCreate: {m_Object: Prop.template}},
               Player01: {ObjectCreateActor: {}, ObjectAttach: {m_ParentName: Prop}})");
    // Makes sure of the starting point: the prop goes with the sequencer and would take the actor
    // along if it were not detached first.
    ASSERT_EQ(m_Actor->Parent()->Name(), "Prop<Timeline>");
    m_Main->Node()->Destroy();
    Step();

    EXPECT_FALSE(TimelineMgr::FindTimelineMain());
    ExpectActorAtHome();
}

TEST_F(SequencerTest, AnInstanceOverridesThePatternsParameters) {
    // Names with a dollar sign are parameters with defaults. The default of $cast is null, so the
    // pattern alone has only the CameraSetting track.
    AddDocument("Pattern.template", R"(
        TimelinePlayable:
          $length: 1
          $where: [0, 0, 1]
          $cast: ~
          m_ChannelAsset_3D: {length: $length, tracks: {CameraSetting: {template: {m_CameraPos: $where}}, "#cast": $cast}})");
    AddDocument("Made.template", R"(
        {name: Made, instance: Pattern,
         TimelinePlayable: {$length: 2, $cast: {Player01: {ObjectCreateActor: {m_Position: $where}}}}})");
    m_Main->SetLoadPlayData_File("Made", false);
    Queue({"Made"}, true);
    Step(3);
    EXPECT_EQ(m_Log.Take("TimelineMain：再生（Made）"), 1);
    EXPECT_EQ(m_Main->GetDuration(), 2.0);
    // The instance uses $where without setting it, so the pattern's default of (0, 0, 1) applies
    // inside the tracks that the instance passes in.
    EXPECT_THAT(m_Actor->Position(), IsAt(0, 0, 1));

    // A parameter that the pattern does not declare is an error, and so is one whose value refers
    // to itself.
    EXPECT_THROW(Spawn("{instance: Pattern, TimelinePlayable: {$lenght: 2}}"), DataError);
    EXPECT_THROW(Spawn("{instance: Pattern, TimelinePlayable: {$where: [$where]}}"), DataError);
}

}  // namespace
