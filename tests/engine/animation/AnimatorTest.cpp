/*
 * Runs animations on a small node tree and reads the outcome from a Lamp component, whose
 * reflected fields the clips write and whose methods the events call. Make builds a root with a
 * child named Arm and an Animator from YAML; Step then moves time by 0.25 s a frame, while Advance
 * and Evaluate drive a player directly. The later tests put SimpleAnimation and PoseGraph on the
 * same nodes, where they compete for the same properties. Most expected values follow from the
 * number of steps since a state began.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/PoseGraph.h"
#include "engine/animation/SimpleAnimation.h"
#include "engine/base/Clocks.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Offers one field for each kind of value a track can write: number, colour, enum, string and
// asset. A track or event finds a member by the name given in Reflect, so a rename there has to be
// carried into the YAML of the tests.
class Lamp : public Component {
public:
    enum class Mood { Calm, Angry };

    static void Reflect(Type<Lamp>& type) {
        type.Field("power", &Lamp::power);
        type.Field("tint", &Lamp::tint);
        type.Field("mood", &Lamp::mood);
        type.Field("label", &Lamp::label);
        type.Field("manual", &Lamp::manual);
        type.Method("Note", &Lamp::Note);
        type.Method("Vanish", &Lamp::Vanish);
    }

    void Note(int number) { notes.push_back(number); }
    // Destroys the node, and the animator with it, while the animator is still busy calling
    // events.
    void Vanish() { Node()->DestroyNow(); }

    float power = 0.0f;
    Color tint = Color::White();
    Mood mood = Mood::Calm;
    std::string label;
    std::shared_ptr<TextAsset> manual;
    std::vector<int> notes;
};

class AnimatorTest : public test::EngineTest {
protected:
    AnimatorTest() {
        RegisterAnimationTypes();
        RegisterTypes<Lamp>();
        // A quarter of a second is exact in binary, so sums of steps can be compared with
        // EXPECT_EQ.
        FrameClock::SetStep(0.25f);
    }

    // The animator text is added at the very end of the document, so it can be any YAML value,
    // even {}. The first Lamp is the root's; Arm has one of its own and rests at (10, 20).
    void Make(const std::string& animator) {
        m_Node = Spawn(
            "name: Root\nLamp: {}\nchildren: [{name: Arm, rect: {position: [10, 20]}, Lamp: {}}]\n"
            "Animator: " +
            animator);
        m_Animator = m_Node->GetComponent<Animator>();
        m_Lamp = m_Node->GetComponent<Lamp>();
        m_Arm = m_Node->Find("Arm");
    }
    bool IsIn(std::string_view state) const { return m_Animator->CurrentState().IsName(state); }
    // Counts in lengths of the state, not in seconds, and grows past 1.
    float Time() const { return m_Animator->CurrentState().normalizedTime; }

    Ref<SceneNode> m_Node, m_Arm;
    Ref<Animator> m_Animator;
    Ref<Lamp> m_Lamp;
};

// The keys may be a map of times or a bare number, which holds one value throughout.
std::shared_ptr<AnimationClip> Power(const std::string& keys, bool loop = false) {
    const auto clip = AnimationClip::FromYaml("tracks: {Lamp.power: " + keys + "}");
    clip->SetLooping(loop);
    return clip;
}

TEST_F(AnimatorTest, TracksDriveEveryKindOfProperty) {
    AddFile("b.txt", Bytes{'b'});
    Make(R"({states: {In: {tracks: {
        Lamp.power: {0: 0, 1: [8, inQuad]}, Lamp.tint: {0: "#000000", 1: [1, 0, 0, 0]},
        Lamp.mood: {0: Calm, 0.5: Angry}, Lamp.label: {0: 1, 0.75: 2}, Lamp.manual: {0: ~, 0.5: b.txt},
        scale: {0: 1, 1: [3, 5, 7, linear]}, rotation.x: {0: 0, 1: 720},
        $Arm/Lamp.tint.a: 0.5, Arm/rect.position.y: {relative: true, 0: -8, 1: 0},
        Arm/active: {0: true, 0.75: false}}}}})");
    // Only rotation.x has keys; this turn about y has to survive the animation.
    m_Node->SetLocalEuler({0, 30, 0});
    // Two steps reach 0.5 s. The eased power is 8 * 0.5² = 2, the scale is halfway from 1 to (3,
    // 5, 7), and the relative track adds -4 to Arm's own 20, giving 16. Mood switches exactly at
    // its key, while label waits for 0.75.
    Step(2);
    EXPECT_EQ(m_Lamp->power, 2.0f);
    EXPECT_EQ(m_Lamp->tint, (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(m_Lamp->mood, Lamp::Mood::Angry);
    EXPECT_EQ(m_Lamp->label, "1");
    EXPECT_EQ(m_Lamp->manual->text, "b");
    EXPECT_EQ(m_Node->LocalScale(), Vector3(2, 3, 4));
    EXPECT_EQ(m_Arm->GetComponent<Lamp>()->tint, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(m_Arm->GetRect()->AnchoredPosition(), Vector2(10, 16));
    EXPECT_TRUE(m_Arm->ActiveSelf());
    // Having been upside down has not disturbed the angles without keys.
    EXPECT_LT(glm::distance(m_Node->Forward(), FromEuler({0, 30, 0}) * kForward), 1e-4f);
    Step();
    EXPECT_FALSE(m_Arm->ActiveSelf());

    // The tracks of Arm lose their target here, and those of the root must run on to their last
    // key.
    m_Arm->DestroyNow();
    Step();
    EXPECT_EQ(m_Lamp->power, 8.0f);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirPlace) {
    for (const auto& [yaml, reason] : std::vector<std::pair<std::string, std::string>>{
             {"states: {In: {next: Lop}}", "no state Lop"},
             {"states: {In: {tracks: {alpha: 1}}}", "alpha is neither"},
             {"states: {In: {tracks: {scale: {0: [1, outBak]}}}}", "no ease called outBak"},
             {"states: {In: {tracks: {scale.x: [1, 2]}}}", "single numbers"},
             {"states: {In: {traks: {}}}", "traks"},
             {"states: {In: {transitions: [{to: In, if: Go}]}}", "no parameter Go"}}) {
        // These mistakes show in the controller's text alone, so parsing throws.
        EXPECT_THAT([&] { AnimatorController::FromYaml(yaml); }, ThrowsMessage<DataError>(HasSubstr(reason)));
    }

    // Whether a node, component, field or method exists is known only on the spawned tree, so
    // these mistakes are logged instead. Three frames with one entry each show that they are not
    // repeated every frame, and the sound track still writes 3.
    Make(
        "{states: {In: {events: {0: Nobody}, tracks: {Leg/scale: 1, Bulb.x1: 1, Lamp.watts: 1, Lamp.power: "
        "3}}}}");
    m_Animator->Play("Missing");
    Step(3);
    for (const char* text : {"no node \"Leg\"", "no Bulb", "\"watts\"", "Nobody", "no state \"Missing\""}) {
        EXPECT_EQ(m_Log.Take(text), 1) << text;
    }
    EXPECT_EQ(m_Lamp->power, 3.0f);
}

TEST_F(AnimatorTest, ARequestShowsAfterTheNextEvaluationAndTimeGrowsPastTheEnd) {
    Make("{states: {Idle: {}, In: {tracks: {Lamp.power: {0: 2, 0.5: 4}}}}}");
    // An empty state counts as one second long: 5 * 0.25 / 1 = 1.25.
    Step(5);
    EXPECT_EQ(Time(), 1.25f);

    m_Animator->Play("Base Layer.In");
    EXPECT_TRUE(IsIn("Idle"));
    // The requested state starts with the first of these steps: 0.75 s over a length of 0.5 s
    // gives 1.5.
    Step(3);
    EXPECT_TRUE(IsIn("In") && IsIn("Base Layer.In"));
    EXPECT_EQ(Time(), 1.5f);

    // Asking for the state already playing does not restart it: the time goes on from 1.5 to 2.0,
    // and the last pose is written again each frame.
    m_Animator->Play("In");
    m_Lamp->power = 0;
    Step();
    EXPECT_EQ(Time(), 2.0f);
    EXPECT_EQ(m_Lamp->power, 4.0f);

    m_Animator->SetSpeed(0);
    // Play takes the start as a share of the length, PlayAtSeconds in seconds. A quarter of 0.5 s
    // gives 2 + 2 * 0.25 = 2.5, while 0.25 s is halfway and gives 3. With a speed of 0, the step
    // does not move either of them.
    m_Animator->Play(m_Animator->CurrentState().shortNameHash, 0, 0.25f);
    Step();
    EXPECT_EQ(m_Lamp->power, 2.5f);
    m_Animator->PlayAtSeconds("In", 0, 0.25f);
    Step();
    EXPECT_EQ(m_Lamp->power, 3.0f);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingRewinds) {
    Make("{states: {Idle: {}, In: {tracks: {Lamp.power: {0: 0, 1: 4}}}}}");
    m_Node->SetActive(false);
    m_Node->SetActive(true);
    m_Animator->Play("In");
    Step();
    m_Animator->SetEnabled(false);
    m_Lamp->power = -1;
    Step();
    EXPECT_EQ(m_Lamp->power, -1.0f);
    // Frames no longer move a disabled animator, but a direct call does: 0.25 + 0.25 = 0.5 s, so
    // power is 2.
    m_Animator->Advance(0.25f);
    EXPECT_EQ(m_Lamp->power, 2.0f);

    // After Stop, the time stands still but the pose is still written, which is why power returns
    // to 2 and does not reach 3.
    m_Animator->Stop();
    m_Lamp->power = -1;
    m_Animator->Advance(0.25f);
    EXPECT_EQ(m_Lamp->power, 2.0f);

    m_Animator->SetEnabled(true);
    // With this flag the state outlives deactivation; without it the animator goes back to Idle,
    // the first state.
    m_Animator->SetKeepStateOnDisable(true);
    m_Node->SetActive(false);
    EXPECT_TRUE(IsIn("In"));
    m_Node->SetActive(true);
    m_Animator->SetKeepStateOnDisable(false);
    m_Node->SetActive(false);
    EXPECT_TRUE(IsIn("Idle"));
}

TEST_F(AnimatorTest, AStateLeavesAtItsEndWithItsLastPoseAndTheTimeLeftOver) {
    Make(R"({states: {In: {tracks: {Lamp.power: {0: 0, 0.375: 9}}, next: Loop},
                      Loop: {loop: true, length: 0.5}, Blink: {length: 0.1, next: Loop}}})");
    // In ends at 0.375 s, between two frames. The left-over 0.125 s goes to Loop, 0.125 / 0.5 =
    // 0.25, and the final 9 is written although no frame fell on it.
    Step(2);
    EXPECT_TRUE(IsIn("Loop"));
    EXPECT_NEAR(Time(), 0.25f, 1e-6f);
    EXPECT_EQ(m_Lamp->power, 9.0f);

    // Blink is shorter than one step, yet it stays current for one evaluation before it moves on.
    m_Animator->Play("Blink");
    Step();
    EXPECT_TRUE(IsIn("Blink"));
    Step();
    EXPECT_TRUE(IsIn("Loop"));
}

TEST_F(AnimatorTest, EventsComeOnceALapHoweverLongTheFrame) {
    Make(R"({states: {Loop: {loop: true, events: {0: {call: Note, arg: 1}, 0.5: {call: Arm/Lamp.Note, arg: 2},
                                                 1: {call: Note, arg: 3}}},
                      End: {events: {0: [Vanish, Note]}}}})");
    // The first call fires the event at 0 though no time passes, and the second must not fire it
    // again. The full second then passes 0.5 on Arm, 1 at the end of the lap, and 0 of the next
    // lap.
    m_Animator->Advance(0.0f);
    m_Animator->Advance(0.0f);
    m_Animator->Advance(1.0f);
    EXPECT_THAT(m_Lamp->notes, ElementsAre(1, 3, 1));
    m_Animator->CurrentClip()->AddEvent({0.25f, "Note", 7});
    // From 1.0 to 2.5 s the root gets 7, then 3 and 1 where the laps meet, then 7 again. Arm is
    // called at 1.5 and 2.5.
    m_Animator->Advance(1.5f);
    EXPECT_THAT(m_Lamp->notes, ElementsAre(1, 3, 1, 7, 3, 1, 7));
    EXPECT_THAT(m_Arm->GetComponent<Lamp>()->notes, ElementsAre(2, 2, 2));

    // Vanish removes the node before Note is due, and the animator has to cope with being gone
    // halfway through its list of events.
    m_Animator->Play("End");
    Step();
    EXPECT_FALSE(m_Node);
}

TEST_F(AnimatorTest, ParametersSteerTransitionsAndSpeed) {
    Make(R"({parameters: {Rate: 2, Level: 0, Hit: trigger},
             states: {Idle: {loop: true, length: 1, transitions: [{to: Run, if: Level > 1, exit: 1}]},
                      Run: {speed: Rate}, Hurt: {}},
             any: [{to: Hurt, if: Hit}]})");
    Step(5);
    // The condition holds from now on, at 1.25 s, but exit: 1 makes the transition wait for the
    // end of the lap at 2.0 s. The step after that adds 0.25 * 2 = 0.5, as Run takes its speed
    // from Rate.
    m_Animator->SetInteger("Level", 2);
    Step(2);
    EXPECT_TRUE(IsIn("Idle"));
    Step(2);
    EXPECT_TRUE(IsIn("Run"));
    EXPECT_EQ(Time(), 0.5f);

    // Taking the transition uses the trigger up. Were it still set, the any transition could start
    // Hurt over, and its time would not reach 0.5.
    m_Animator->SetTrigger("Hit");
    Step(2);
    EXPECT_TRUE(IsIn("Hurt"));
    EXPECT_EQ(Time(), 0.5f);
    EXPECT_FALSE(m_Animator->GetBool("Hit"));
}

TEST_F(AnimatorTest, CrossFadesAndLayersBlend) {
    Make(R"({states: {A: {length: 2, tracks: {Lamp.power: 8}}, B: {tracks: {Lamp.power: 16}}},
             layers: {Top: {weight: 0, states: {C: {tracks: {Lamp.power: 0, position.x: 4}}}}}})");
    // The duration is a share of A's length, 0.5 * 2 s = 1 s. One step is a quarter of the fade: 8
    // + 0.25 * (16 - 8) = 10.
    m_Animator->CrossFade("B", 0.5f);
    Step();
    EXPECT_EQ(m_Lamp->power, 10.0f);
    // The fade has finished by then, so the layer pulls 16 a quarter of the way to 0, giving 12,
    // and moves x a quarter of the way to 4.
    m_Animator->SetLayerWeight(m_Animator->LayerIndex("Top"), 0.25f);
    Step(4);
    EXPECT_EQ(m_Lamp->power, 12.0f);
    EXPECT_EQ(m_Node->LocalPosition().x, 1.0f);
}

TEST_F(AnimatorTest, ControllersBuildOnOthersWithoutChangingThem) {
    AddDocument("Glow.anim", "tracks: {Lamp.power: 1}");
    AddDocument("Plain.animator", "states: {In: Glow.anim, Out: {tracks: {Lamp.power: 2}}}");
    const auto plain = AssetLibrary::Get().Load<AnimatorController>("Plain.animator");
    Make("{controller: Plain.animator, updateMode: UnscaledTime, states: {Out: {length: 3}, Extra: {}}}");
    EXPECT_TRUE(m_Animator->HasState("Extra"));
    // The inline states change the animator's own copy; the shared asset keeps its length of 0.
    EXPECT_EQ(m_Animator->Controller()->Clips().at(1)->Length(), 3.0f);
    EXPECT_EQ(plain->Clips().at(1)->Length(), 0.0f);

    const auto changed = std::make_shared<AnimatorOverrideController>(*plain);
    m_Animator->SetController(changed);
    changed->Override("Glow", Power("5"));
    // Overrides are found by the name of the original clip, so a second one replaces the first,
    // even after the controller is in use.
    changed->Override("Glow", Power("{0: 0, 1: 24}"));
    // Scaled time stands still, but this animator runs on unscaled time: 0.25 * 24 = 6.
    FrameClock::SetTimeScale(0);
    Step();
    EXPECT_EQ(m_Lamp->power, 6.0f);
    EXPECT_EQ(plain->Clips().at(0)->Name(), "Glow");
}

TEST_F(AnimatorTest, ImportedRotationsTakeTheShortWayBetweenKeysAndBetweenClips) {
    Make("{}");
    // A quaternion and its negative are the same rotation, but blending towards the negated one
    // without care goes the long way round. The extra position track names a node that the tree
    // lacks, which must not disturb Arm.
    const auto turn = [](Quaternion from, Quaternion to) {
        const auto clip = std::make_shared<AnimationClip>();
        clip->AddRotationTrack("Arm", {{0, from}, {1, to}});
        clip->AddPositionTrack("NotInThisModel", {{0, kUp}});
        return clip;
    };
    const auto player = m_Node->AddComponent<SimpleAnimation>();
    player->AddState("A", turn(AngleAxis(0, kUp), -AngleAxis(40, kUp)));
    player->AddState("B", turn(-AngleAxis(80, kUp), -AngleAxis(80, kUp)));
    player->Play("A");
    Step(2);
    EXPECT_NEAR(m_Arm->LocalEuler().y, 20.0f, 0.01f);
    // Half a second into the fade, A has reached 40 degrees and B holds 80, so half of each gives
    // 60.
    player->CrossFade("B", 1);
    Step(2);
    EXPECT_NEAR(m_Arm->LocalEuler().y, 60.0f, 0.01f);
}

TEST_F(AnimatorTest, SimpleAnimationFinishesFadesAndThenWritesNothing) {
    Make("{}");
    const auto player = m_Node->AddComponent<SimpleAnimation>();
    player->SetManual(true);
    player->AddState("Wave", Power("{0: 0, 1: 8}"));
    player->AddState("Idle", Power("{0: 2, 1: 2}", true));
    // Starting a state resets its speed, so this 0 does not last. With nothing playing before,
    // there is also nothing to fade from, and Wave has its full weight at once: 8 * 0.5 = 4.
    player->FindState("Wave")->SetSpeed(0);
    EXPECT_TRUE(player->CrossFade("Wave", 5));
    // In manual mode frames do not move the player; only the Advance calls count.
    Step();
    player->Advance(0.5f);
    EXPECT_EQ(m_Lamp->power, 4.0f);
    // A failed request leaves Wave playing.
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_FALSE(player->IsFinished("Wave"));
    player->Advance(2);
    EXPECT_TRUE(player->IsFinished());

    player->CrossFade("Idle", 0.5f);
    // Halfway through the fade from the held 8 to 2 the result is 5. Idle loops, so it does not
    // finish however far it is advanced.
    player->Advance(0.25f);
    EXPECT_EQ(m_Lamp->power, 5.0f);
    player->Advance(9);
    EXPECT_EQ(m_Lamp->power, 2.0f);
    EXPECT_FALSE(player->IsFinished());

    player->Stop();
    m_Lamp->power = -1;
    player->Evaluate();
    EXPECT_EQ(m_Lamp->power, -1.0f);
}

TEST_F(AnimatorTest, TheNewestPoseGraphWinsUntilItIsDestroyed) {
    Make("{}");
    // The node is paused at 0.5 s, so each graph holds half of its last key: 2 for the older and 3
    // for the newer.
    const auto pose = [this](const std::string& keys) {
        const PoseGraph graph = PoseGraph::Create();
        const PoseNode node = graph.CreateClipNode(Power(keys));
        node.Pause();
        node.SetTime(0.5);
        graph.SetOutput(m_Animator, node);
        graph.Play();
        return graph;
    };
    PoseGraph older = pose("{0: 0, 1: 4}"), newer = pose("{0: 0, 1: 6}");
    const auto player = m_Node->AddComponent<SimpleAnimation>();
    player->AddState("Idle", Power("1", true));
    // Although started last, this player's 1 stays hidden while a graph has an output on the
    // animator.
    player->Play("Idle");
    Step();
    EXPECT_EQ(m_Lamp->power, 3.0f);
    newer.Destroy();
    Step();
    EXPECT_EQ(m_Lamp->power, 2.0f);
    // Dropping the last handle destroys the graph just as Destroy does.
    older = {};
    Step();
    EXPECT_EQ(m_Lamp->power, 1.0f);
}

TEST_F(AnimatorTest, AMixerNormalisesTheWeightsOfItsValidInputs) {
    Make("{}");
    const PoseGraph graph = PoseGraph::Create();
    const PoseNode mixer = graph.CreateMixer(2);
    const PoseNode a = graph.CreateClipNode(Power("{0: 0, 1: 8}")), b = graph.CreateClipNode(Power("20"));
    mixer.ConnectInput(0, a);
    mixer.ConnectInput(1, b);
    // A node cannot feed itself, and input 2 is out of range for a mixer of two; both calls must
    // leave the connections as they were.
    mixer.ConnectInput(1, mixer);
    mixer.ConnectInput(2, b);
    mixer.SetInputWeight(0, 3);
    mixer.SetInputWeight(1, 1);
    a.SetSpeed(2);
    a.SetDuration(0.75);
    graph.SetOutput(m_Animator, mixer);
    // At double speed a is at 0.5 s and gives 4. The weights 3 and 1 become 0.75 and 0.25, so the
    // mix is 3 + 5 = 8.
    graph.Evaluate(0.25f);
    EXPECT_EQ(m_Lamp->power, 8.0f);

    b.Destroy();
    // Using the handle of a destroyed node has no effect. The whole weight now falls to a, whose
    // time stops at its duration of 0.75 s, giving 8 * 0.75 = 6.
    b.SetTime(1);
    graph.Evaluate(1);
    EXPECT_FALSE(mixer.Input(1).IsValid());
    EXPECT_EQ(m_Lamp->power, 6.0f);
}

}  // namespace
