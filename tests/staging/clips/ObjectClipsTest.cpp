/*
 * Plays short sequences on an actor and checks what they leave on its nodes: place, parent,
 * visibility, equipment and pose. A test sets up the scene and the actor, begins a sequence
 * written as text, seeks through it and reads the live nodes between seeks. Motions are told apart
 * by the x they write, so one number shows both the motion and its time. Expected log lines have
 * to be taken, because an error line left over fails the test.
 */
#include "engine/animation/SpringBoneManager.h"
#include "engine/render/Renderer.h"
#include "presentation/character/TolvanModel.h"
#include "staging/clips/ClipTest.h"

using namespace engine;
using test::IsAt;
using testing::ElementsAre;

namespace {

class ObjectClipsTest : public test::ClipTest {
protected:
    ObjectClipsTest() {
        AddDocument("Prop.template", "name: Prop");
        // In each motion x tells the pose's time.
        AddDocument("Walk.anim", "tracks: {position.x: {0: 0, 1: 1}}");
        // Run gives 100 plus the seconds played, so 100.5 is Run at 0.5, while a value from 0 to 1
        // is Walk.
        AddDocument("Run.anim", "tracks: {position.x: {0: 100, 2: 102}}");
    }

    // State 0 shows Fist; state 1 shows Sword and carries the two normal motions, Walk first and
    // Run second. Init comes after UseActor because it works on the component of the new m_Actor.
    void UseKnight() {
        UseActor(R"(
            name: pfb_cha_knight
            TolvanModel: {}
            EquipmentSetting:
              m_AnimationModels: [Body]
              m_States:
                - {m_ActiveModels: [Fist]}
                - m_ActiveModels: [Sword]
                  m_NormalMotions: [{m_AnimationClip: Walk.anim}, {m_AnimationClip: Run.anim}]
            children: [{name: Body}, {name: Fist}, {name: Sword, children: [{name: Tip}]}])");
        m_Actor->GetComponent<TolvanModel>()->Init(1, TolvanModel::MotionType::Idle, false);
    }

    // Reads the node's own switch, so a node below a hidden parent still counts as shown. The name
    // must exist, as the search result is used unchecked.
    bool Shown(std::string_view node) const { return m_Actor->Search(node)->ActiveSelf(); }
    float X(std::string_view node) const { return m_Actor->Search(node)->LocalPosition().x; }
};

TEST_F(ObjectClipsTest, PlacementsActAtTheClipsStartAndOutlastIt) {
    Spawn("{name: Ensyutu_point, position: [0, 0, 10]}");
    UseActor("{name: Actor, children: [{name: Arm, children: [{name: Hand}]}]}");
    const auto hand = m_Actor->Search("Hand");
    BeginHero(R"(
        ObjectLocalPos: [{at: 1, for: 1, m_NodeName: Hand, m_LocalPos: [1, 2, 3]}, {at: 1, m_NodeName: Nope, m_LocalPos: 9}],
        ObjectLocalRot: {at: 1, for: 1, m_NodeName: Hand, m_LocalRot: [0, 30, 0]},
        ObjectScale: {at: 1, for: 1, m_Scale: 2},
        ObjectWorldPos: {at: 3, for: 1, m_WorldPos: [4, 0, 0]},
        ObjectWorldRot: {at: 3, for: 1, m_WorldRot: [0, 90, 0]})");
    EXPECT_THAT(hand->LocalPosition(), IsAt(0, 0, 0));
    // The local clips run from 1 to 2. The second seek passes their end, so the values read below
    // have outlasted them.
    Seek(1);
    Seek(2.5);
    EXPECT_THAT(hand->LocalPosition(), IsAt(1, 2, 3));
    EXPECT_THAT(hand->LocalEuler(), IsAt(0, 30, 0));
    EXPECT_THAT(m_Actor->LocalScale(), IsAt(2, 2, 2));
    EXPECT_THAT(m_Actor->Position(), IsAt(0, 0, 10));
    Seek(3);
    EXPECT_THAT(m_Actor->Position(), IsAt(4, 0, 0));
    EXPECT_THAT(m_Actor->Euler(), IsAt(0, 90, 0));
}

TEST_F(ObjectClipsTest, AnAttachedObjectIsLetGoWhereItStands) {
    const auto temporary = Spawn("name: TemporaryObjects");
    UseActor("{name: Actor, children: [{name: Hand, position: [0, 5, 0]}]}");
    BeginHero("ObjectPartialGlow: {}", R"(Prop: {
        ObjectCreate: {m_Object: Prop.template, m_Position: [1, 0, 0]},
        ObjectAttach: [{at: 1, to: 2, m_ParentName: Hero, m_ParentNodeName: Hand},
                       {at: 3, m_ParentName: Hero, m_ParentNodeName: Nope}]})");
    // Taken before the seek to 1, which moves the prop out of temporary.
    const Ref<SceneNode> prop = temporary->Child(0);
    Seek(1);
    // Hand stands at (0, 5, 0) and the prop keeps its offset (1, 0, 0) from it, giving (1, 5, 0).
    EXPECT_THAT(prop->Position(), IsAt(1, 5, 0));
    Seek(2);
    EXPECT_EQ(prop->Parent(), temporary);
    EXPECT_THAT(prop->Position(), IsAt(1, 5, 0));
    Seek(3);
    // The actor has no node Nope, so the prop hangs on the actor itself.
    EXPECT_EQ(prop->Parent(), m_Actor);
    StopByForce();
    EXPECT_FALSE(prop);
}

TEST_F(ObjectClipsTest, AnActorThatHangsOnTheCameraOrOnAPropStillComesHome) {
    const auto home = m_Actor->Parent();
    const auto onCamera = [&] { return m_Actor->IsWithin(SequencerNode("SceneCameraTransform")); };
    BeginHero(
        "ObjectAttachCamera: [{to: 1}, {at: 2}], ObjectDetach: {at: 3}, ObjectAttach: {at: 4, m_ParentName: "
        "Prop}",
        "Prop: {ObjectCreate: {m_Object: Prop.template}}");
    for (const auto& [time, attached] : {std::pair{0, true}, {1, false}, {2, true}, {3, false}}) {
        Seek(time);
        EXPECT_EQ(onCamera(), attached) << time;
    }
    Seek(4);
    EXPECT_EQ(m_Actor->Parent()->Name(), "Prop<Timeline>");
    // The actor is a child of the created prop here, so the stop must bring it home and not remove
    // it together with the prop.
    StopByForce();
    EXPECT_EQ(m_Actor->Parent(), home);
    EXPECT_THAT(m_Actor->LocalPosition(), IsAt(1, 2, 3));
}

TEST_F(ObjectClipsTest, SwitchesReachTheNodesThatTheyShould) {
    UseActor(R"(
        name: Actor
        Light: {color: [0, 1, 0]}
        children:
          - {name: Cape, SpringBoneManager: {}}
          - {name: Hidden, active: false, SpringBoneManager: {}, SkinnedMeshRenderer: {}})");
    BeginHero(R"(ObjectSpringBone: {m_Enable: false}, ObjectShadow: {m_CastShadow: false},
                 ObjectLightParam: {m_Intensity: 3, m_Color: [1, 0, 0]},
                 ObjectNodeVisible: [{m_Visible: false}, {m_NodeName: Cape, m_Visible: false}],
                 ObjectVisible: {at: 1, m_Visible: false})");
    const auto hidden = m_Actor->Search("Hidden");
    EXPECT_FALSE(m_Actor->Search("Cape")->GetComponent<SpringBoneManager>()->Enabled());
    // The spring bone switch passes over the inactive node, while the shadow switch reaches it.
    EXPECT_TRUE(hidden->GetComponent<SpringBoneManager>()->Enabled());
    EXPECT_FALSE(hidden->GetComponent<Renderer>()->CastShadows());
    EXPECT_TRUE(hidden->GetComponent<Renderer>()->ReceiveShadows());
    EXPECT_EQ(m_Actor->GetComponent<Light>()->Intensity(), 3);
    // The clip names red, yet the light keeps its green: giving m_Color alone does not change it.
    EXPECT_EQ(m_Actor->GetComponent<Light>()->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(Shown("Cape"));
    // A node visibility clip without a node name leaves the actor shown, though its label reads
    // []:OFF.
    EXPECT_TRUE(Shown("Actor"));
    Seek(1);
    EXPECT_FALSE(Shown("Actor"));
    EXPECT_THAT(Labels(),
                ElementsAre("Player01", "SpringBone[]:OFF", "OFF/ON", "[]:OFF", "[Cape]:OFF", "OFF"));
}

TEST_F(ObjectClipsTest, AListOfNodesStopsAtTheFirstThatIsMissing) {
    UseActor("{name: Actor, children: [{name: A}, {name: B}]}");
    BeginHero(R"(ObjectNodeVisibleMulti: {m_Settings: [{m_Visible: false}, {m_NodeName: A, m_Visible: false},
                                                       {m_NodeName: Nope}, {m_NodeName: B, m_Visible: false}]})",
              "Nobody: {ObjectNodeVisibleMulti: {}, ObjectScale: {}, ObjectAnimation: {}}");
    // The unnamed first entry hides nothing and does not end the list. A is hidden, Nope ends the
    // list, and B stays shown.
    EXPECT_TRUE(Shown("Actor") && !Shown("A") && Shown("B"));
    EXPECT_EQ(m_Log.Take("ObjectNodeVisibleMultiBehaviour: 「Hero」に指定ノード「Nope」はありません"), 1);
    EXPECT_EQ(m_Log.Take("ObjectNodeVisibleMultiBehaviour: 対象オブジェクトがありません:Nobody"), 1);
}

TEST_F(ObjectClipsTest, EquipmentChangesOnlyToAStateThatExists) {
    BeginHero("ObjectChangeEquipment: {}");
    EXPECT_EQ(m_Log.Take("装備設定がありません：Hero"), 1);

    UseKnight();
    BeginHero(R"(ObjectEquipWepon: [{at: 0}, {at: 3, m_IsEquip: true}],
                 ObjectChangeEquipment: [{at: 1, m_EquipIndex: 2}, {at: 2, m_EquipIndex: -1}])");
    // By time: the fist at 0; index 2 at 1 changes nothing, as the states are 0 and 1; index -1 at
    // 2 shows both models; equipping at 3 leaves the sword alone.
    const std::pair<bool, bool> fistAndSword[] = {{true, false}, {true, false}, {true, true}, {false, true}};
    for (int time = 0; time < 4; ++time) {
        Seek(time);
        EXPECT_EQ(std::pair(Shown("Fist"), Shown("Sword")), fistAndSword[time]) << time;
    }
    EXPECT_EQ(m_Log.Take("装備インデクスが不正：2/1：Hero(Hero)"), 1);
}

TEST_F(ObjectClipsTest, ThePoseTimeFollowsSpeedClipInAndLoopMode) {
    AddDocument("Cycle.anim", "{loop: true, tracks: {position.x: {0: 0, 1: 1}}}");
    AddDocument("Still.anim", "{length: 0, tracks: {position.x: {0: 7}}}");
    // Walk holds its end value 1 when played past it, and Cycle wraps 1.25 to 0.25. Speed 2 under
    // Loop turns 0.75 into 1.5 and wraps it to 0.5. Loop with a clip-in of 0.5 expects 0.75, not
    // the 0.25 that wrapping 0.5 + 0.75 would give. Speed -1 also expects 0.75, not 0.5 - 0.25.
    // Cycle under Hold reads 0, since the end of a looping motion is its start again. Still has
    // length 0, so looping it must not divide by that length.
    const struct {
        const char* settings;
        double time;
        float x;
    } cases[] = {{"Walk.anim, m_ClipInTime: 0.25", 0.5, 0.75f},
                 {"Walk.anim, m_LoopMode: Loop, m_SpeedMultiplier: 2", 0.75, 0.5f},
                 {"Walk.anim, m_LoopMode: Loop, m_ClipInTime: 0.5", 0.75, 0.75f},
                 {"Walk.anim, m_ClipInTime: 0.5, m_SpeedMultiplier: -1", 0.25, 0.75f},
                 {"Walk.anim", 1.25, 1.0f},
                 {"Cycle.anim", 1.25, 0.25f},
                 {"Cycle.anim, m_LoopMode: Hold", 1.25, 0.0f},
                 {"Still.anim, m_LoopMode: Loop", 1.25, 7.0f}};
    for (const auto& [settings, time, x] : cases) {
        BeginHero(fmt::format("ObjectAnimation: {{m_AnimationClip: {}}}", settings));
        Seek(time);
        EXPECT_NEAR(X("Actor"), x, 1e-4) << settings;
    }
}

TEST_F(ObjectClipsTest, TheLastPoseIsHeldUntilAnotherClipOrTheSequencesEnd) {
    BeginHero("ObjectAnimation: [{to: 0.6, m_AnimationClip: Walk.anim}, {at: 2, m_AnimationClip: Run.anim}]");
    Seek(0.5);
    Seek(1);
    // Moved away by hand, so that x is 0.5 again only if the held pose is written in the next
    // frame too. It is the pose of the last seek inside the clip, not of the clip's end at 0.6.
    m_Actor->SetLocalPosition(Vector3(0));
    Step();
    EXPECT_NEAR(X("Actor"), 0.5, 1e-4);
    Seek(2.5);
    EXPECT_NEAR(X("Actor"), 100.5, 1e-4);
    Seek(0.25);
    EXPECT_NEAR(X("Actor"), 0.25, 1e-4);
    StopByForce();
    // One more frame, to show that the held pose is no longer written after the stop.
    Step();
    EXPECT_THAT(m_Actor->LocalPosition(), IsAt(1, 2, 3));
}

TEST_F(ObjectClipsTest, NormalMotionsArmTheHeroAndOnlyIdlingIgnoresTheSequencesClock) {
    UseKnight();
    BeginHero("ObjectEquipWepon: {}, ObjectNormalMotion: [{at: 1, to: 2}, {at: 2, m_MotionType: App}]");
    EXPECT_FALSE(Shown("Sword"));
    Seek(1);
    EXPECT_TRUE(Shown("Sword"));
    // There is no seek here: the idle motion moves on with the frames alone.
    Step(14);
    EXPECT_NEAR(X("Body"), 0.5, 1e-3);
    Seek(2.5);
    // Ten frames leave x where the seek put it, as this motion follows the clip's time: 2.5 - 2 is
    // 0.5 into Run.
    Step(10);
    EXPECT_NEAR(X("Body"), 100.5, 1e-3);
}

TEST_F(ObjectClipsTest, AnAliasTakesThePlaceOfTheAuthoredMotion) {
    UseActor(R"(
        name: Actor
        AliasAnimation:
          m_Targets: [{m_TargetAnimName: Walk, m_ChangeAnimationClip: Run.anim}, {m_TargetAnimName: Run}])");
    BeginHero("ObjectAnimation: [{to: 1, m_AnimationClip: Walk.anim}, {at: 1, m_AnimationClip: Run.anim}]");
    EXPECT_EQ(m_Log.Take("Found AliasAnimation:Actor/Walk => Run"), 1);
    EXPECT_EQ(m_Log.Take(
                  "<color=yellow>AliasAnimationの長さが元のアニメと違います:Actor/Walk(1) => Run(2)</color>"),
              1);
    // This entry names no replacement, so the second clip plays Run as written: at 2.5 it is 1.5
    // in, which gives 101.5.
    EXPECT_EQ(m_Log.Take("Invalid AliasAnimation:Run in Actor"), 1);
    Seek(0.5);
    EXPECT_NEAR(X("Actor"), 100.5, 1e-4);
    Seek(2.5);
    EXPECT_NEAR(X("Actor"), 101.5, 1e-4);
}

TEST_F(ObjectClipsTest, FaultyAnimationClipsAreReportedAndTheRestPlaysOn) {
    UseKnight();
    BeginHero(
        R"(ObjectAnimation: [{}, {m_AnimationClip: Walk.anim, m_TargetNodeNames: [Nope, Sword/Tip]},
                                   {at: 0.5, m_AnimationClip: Run.anim, m_LoopMode: 7}])",
        "Enemy: {ObjectCreateActor: {m_ActorType: Enemy_1}, ObjectAnimation: {m_AnimationClip: Walk.anim}}");
    Seek(0.5);
    // The missing Nope does not keep the same clip from moving the next target, which is found by
    // its path.
    EXPECT_NEAR(X("Tip"), 0.5, 1e-4);
    EXPECT_EQ(m_Log.Take("AnimationClipが登録されていません:Group[Hero] in Test"), 1);
    EXPECT_EQ(m_Log.Take("アニメーション適用先ノードがありません。[Nope] in Group[Hero][Body] in Test"), 1);
    EXPECT_EQ(m_Log.Take("Unsupported LoopMode:7"), 1);
    EXPECT_EQ(m_Log.Take("Actorが設定されていません:Enemy_1"), 1);
}

}  // namespace
